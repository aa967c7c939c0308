// How deeply a resource's text may nest, checked before the TOML parser sees
// it: the parser and the tables it builds recurse once per level, and a text
// of a few hundred kilobytes could otherwise nest deep enough to overflow the
// stack (a thread has 1 MiB of it on Windows).
#pragma once

#include <string>
#include <string_view>

#include "ui_platform/panel_resource.h"

// Parts of one key: "panel.1.control", the deepest the program's panel needs,
// has three.
inline constexpr int kMaxKeyParts = 16;

// Arrays and inline tables open at once; a [[table]] header counts two.
inline constexpr int kMaxBrackets = 16;

// Gives true when `text` stays within both limits; else false, with `place`
// where it first goes beyond one and `what` saying which.
bool nestingWithinLimits(std::string_view text, SourcePlace &place, std::string &what);
