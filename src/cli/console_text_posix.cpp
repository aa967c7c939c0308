#include <cstdarg>

#include "cli/console_text.h"

// printf's own shape, its format checked by the compiler (gnu::format).
int Print_Text(std::FILE *out, const char *format, ...) {  // NOLINT(cert-dcl50-cpp)
    va_list arguments;
    va_start(arguments, format);
    const int n = std::vfprintf(out, format, arguments);
    va_end(arguments);
    return n;
}

bool Flush_Text(std::FILE *out) { return std::fflush(out) == 0 && !std::ferror(out); }
