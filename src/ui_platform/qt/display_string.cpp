/*
 * Decodes the whole text one way: a single invalid UTF-8 sequence sends all of it to decodeCp949.
 */
#include "ui_platform/qt/display_string.h"

#include <string_view>

#include "ui_platform/display_text.h"
#include "ui_platform/qt/cp949.h"

QString displayString(QByteArrayView bytes) {
    if (isValidUtf8(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())))) {
        return QString::fromUtf8(bytes);
    }
    return decodeCp949(bytes);
}
