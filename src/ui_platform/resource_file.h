// Finding a panel resource file.
#pragma once

#include <string>

// A `file` with a directory part is used as given. A bare name is looked for
// beside the executable, then in ../share/durasum/ relative to it (as
// installed), never in the current directory, which is wherever the program
// happened to be started. Gives the path, or an empty one with `message`
// saying where the file was looked for.
std::string resourcePath(const char *file, std::string &message);
