/*
 * Chooses one decoding for the whole string by testing its bytes.
 */
#include "ui_platform/win32/display_string.h"

#include "durations/input/wide_text.h"
#include "ui_platform/display_text.h"
#include "ui_platform/win32/cp949.h"

std::wstring displayString(std::string_view bytes) {
    // B0 A1 is invalid UTF-8, so decodeCp949 reads it.
    return isValidUtf8(bytes) ? Utf16_Of(bytes) : decodeCp949(bytes);
}
