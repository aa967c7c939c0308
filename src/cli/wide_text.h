// The system's UTF-16 as the UTF-8 that durasum-cli reads. Windows only.
#pragma once

#include <string>

// An unpaired surrogate, which no UTF-8 can carry, becomes U+FFFD.
std::string Utf8_Of(const wchar_t *wide);
