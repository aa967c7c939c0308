// Messages the layer writes are one line each, whatever bytes of a resource
// or a path they quote.
#pragma once

#include <string>
#include <string_view>

// `text` with each control character (below 0x20, and 0x7F) written as an
// escape: \n, \r, \t, or \xHH.
std::string oneLine(std::string_view text);
