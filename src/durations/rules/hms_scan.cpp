#include "durations/rules/hms_scan.h"

#include "durations/rules/text_class.h"

namespace {

// One "%d" conversion with at most `width` characters (0: no limit). Advances
// `*p` past what it read and gives 1, or gives 0 when no digit was read.
int scan_int(const char **p, int width, std::int64_t *value) {
    const char *s = *p;
    while (is_blank(*s)) ++s;
    int left = width > 0 ? width : -1;
    bool negative = false;
    if (*s == '+' || *s == '-') {
        negative = *s == '-';
        ++s;
        --left;
    }
    std::int64_t v = 0;
    bool any = false;
    while (left != 0 && is_digit(*s)) {
        v = v * 10 + (*s - '0');
        if (v > HMS_HOURS_CAP) v = HMS_HOURS_CAP;
        any = true;
        ++s;
        --left;
    }
    if (!any) return 0;
    *value = negative ? -v : v;
    *p = s;
    return 1;
}

}  // namespace

int Scan_HMS(const char *text, std::int64_t *hours, int *minutes, int *seconds) {
    const char *p = text;
    std::int64_t v = 0;
    if (!scan_int(&p, 0, &v)) return 0;
    *hours = v;
    if (*p++ != ':' || !scan_int(&p, 2, &v)) return 1;
    *minutes = static_cast<int>(v);
    if (*p++ != ':' || !scan_int(&p, 2, &v)) return 2;
    *seconds = static_cast<int>(v);
    return 3;
}
