// How a control's bytes are shown: bytes that are valid UTF-8 are shown as
// UTF-8, other bytes are decoded as code page 949 (the program's own texts and
// older data files are in it). Each backend decodes code page 949 itself; the
// choice between the two is shared so that both backends show the same text.
#pragma once

#include <string_view>

// Strict UTF-8: overlong forms, surrogates (U+D800..U+DFFF) and code points
// above U+10FFFF are invalid, as are stray continuation bytes and sequences
// cut short.
bool isValidUtf8(std::string_view bytes);
