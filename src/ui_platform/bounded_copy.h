// Handing a text back to the program in a buffer the program sized.
#pragma once

#include <cstddef>
#include <string_view>

// Copies `bytes` and a terminator into `out` of `size` bytes and gives 0, or
// gives UI_ERR_TOO_LONG and leaves `out` untouched when they do not fit: a cut
// text (a path, above all) would name something else.
int copyTerminated(std::string_view bytes, char *out, std::size_t size);
