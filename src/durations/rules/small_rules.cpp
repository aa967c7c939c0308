#include "durations/rules/small_rules.h"

#include <cstring>

#include "durations/rules/text_class.h"

void LTrim(const char *source, char *destination) {
    // The length is taken before anything is written, so trimming in place
    // never reads what it has just written.
    const std::size_t n = std::strlen(source);
    std::size_t out = 0;
    bool started = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!started && is_blank(source[i])) continue;
        started = true;
        destination[out++] = source[i];
    }
    destination[out] = '\0';
}

int Ftn_CheckHMS(const char *text) {
    for (int i = 0; i < 7; ++i) {
        if (!is_digit(text[i]) && text[i] != ':') return 0;
    }
    return 1;
}

void Extract_HMS_from_Stime(std::int64_t total, std::int64_t *hours, int *minutes, int *seconds) {
    *seconds = static_cast<int>(total % 60);
    *minutes = static_cast<int>((total / 60) % 60);
    *hours = total / 3600;
}
