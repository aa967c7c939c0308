// UTF-8, the layer's text inside, and UTF-16, the text of every wide Windows
// call. Windows only.
#pragma once

#include <string>
#include <string_view>

// Empty when `utf8` is not valid UTF-8 (or is empty): a name with such bytes
// cannot be on the system, and a text is not shown by this rule.
std::wstring widened(std::string_view utf8);

// False when `wide` holds an unpaired surrogate, which no UTF-8 can carry;
// `utf8` is then unspecified.
bool narrowed(std::wstring_view wide, std::string &utf8);
