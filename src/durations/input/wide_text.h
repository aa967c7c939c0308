// The one way the programs' UTF-8 and Windows' UTF-16 become each other,
// for every path and text that crosses: the core's, the window's and
// durasum-cli's. A text that is not valid on its own side (bytes that are
// not UTF-8; UTF-16 with an unpaired surrogate, which no UTF-8 can carry) is
// not converted, never mended into another text, so that a name never
// becomes another file's; whoever handed it over refuses it. Windows only.
#pragma once

#include <string>
#include <string_view>

// The UTF-16 of `utf8` (`length` bytes), written at `into` (`room` units);
// gives the units, or those it needs when `into` is null. 0 when `utf8` is
// empty, not UTF-8 (errno EILSEQ) or does not fit (ENAMETOOLONG).
int Utf16_Of(const char *utf8, int length, wchar_t *into, int room);

// The UTF-8 of `wide` (`length` units) at `into` (`room` bytes), as above; 0
// (errno EILSEQ) for an unpaired surrogate.
int Utf8_Of(const wchar_t *wide, int length, char *into, int room);

// The same for the window's layer and durasum-cli, which keep their texts
// in strings: the UTF-16 of `utf8`, empty when it is not UTF-8; and the
// UTF-8 of `wide` in `utf8`, false (with `utf8` empty) for an unpaired
// surrogate.
std::wstring Utf16_Of(std::string_view utf8);
bool Utf8_Of(std::wstring_view wide, std::string &utf8);
