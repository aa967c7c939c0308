/*
 * Copies a text whole or refuses it: 4 bytes need size 5, and size 0 refuses even an empty text.
 */
#include "ui_platform/bounded_copy.h"

#include <cstring>

#include "ui_platform/ui_platform.h"

int copyTerminated(std::string_view bytes, char *out, std::size_t size) {
    if (bytes.size() >= size) return UI_ERR_TOO_LONG;
    std::memcpy(out, bytes.data(), bytes.size());
    out[bytes.size()] = '\0';
    return 0;
}
