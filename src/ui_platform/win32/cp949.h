// Code page 949 (Unified Hangul Code) to UTF-16, through the system's own
// table, which every Windows has whatever its code page.
#pragma once

#include <string>
#include <string_view>

// A byte that starts no valid character becomes U+FFFD and decoding goes on
// with the next byte.
std::wstring decodeCp949(std::string_view bytes);
