#include <cstdarg>

#include "cli/console_text.h"

int Print_Text(std::FILE *out, const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int n = std::vfprintf(out, format, arguments);
    va_end(arguments);
    return n;
}
