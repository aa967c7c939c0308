// Character classes of the data file's rules, fixed whatever the locale:
// bytes 0x80 and above are never blanks or digits.
#pragma once

constexpr bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
