// The file dialog's file types as the program names them, made into the name
// patterns the dialog offers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether `spec` is a name pattern rather than a file's name.
bool isPattern(std::string_view spec);

// `fileTypes` is a ';'-separated list of patterns; a `fileSpec` that is a
// pattern comes first, as the filter the dialog opens with. Each pattern is
// offered once, without blanks around it, and "*.*" as "*": every file, as on
// Windows, where it matches names without a dot too.
std::vector<std::string> nameFilters(std::string_view fileSpec, std::string_view fileTypes);
