// durasum-cli's arguments read as Windows programs read theirs: "/?" asks
// for help, and the program itself expands wildcards, which cmd.exe hands
// on as typed. Windows only.
#pragma once

#include <string>
#include <vector>

// Turns "/?" before "--" into "--help". Replaces each argument after the
// first that has a `*` or `?` (the "?" of a leading "\\?\" is none), names
// no existing file and is not an option (before "--", "-" and more), by the
// names of the files it matches in its folder, spelled with the folder as
// given, in the order of the names with case ignored; folders are never
// matched. Gives false, having written "PATTERN: no file matches" on
// standard error for each, when a pattern matches no file.
bool Follow_Windows_Conventions(std::vector<std::string> &args);
