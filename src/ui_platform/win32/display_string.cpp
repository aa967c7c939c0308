/*
 * Decodes a whole text one way: a single invalid byte rules out UTF-8.
 */
#include "ui_platform/win32/display_string.h"

#include "ui_platform/display_text.h"
#include "ui_platform/wide_text.h"
#include "ui_platform/win32/cp949.h"

std::wstring displayString(std::string_view bytes) {
    return isValidUtf8(bytes) ? widened(bytes) : decodeCp949(bytes);
}
