// Finding and reading a panel resource file.
#pragma once

#include <string>

#include "ui_platform/panel_resource.h"

// A `file` with a directory part is used as given. A bare name is looked for
// beside the executable, then in ../share/durasum/ relative to it (as
// installed), never in the current directory, which is wherever the program
// happened to be started. Gives the path, or an empty one with `message`
// saying where the file was looked for.
std::string resourcePath(const char *file, std::string &message);

// The whole text of the file at `path`, byte for byte. Gives
// ResourceStatus::missing with `message` as "path: cannot read: why" when it
// cannot be read, and ResourceStatus::malformed for a file larger than
// kMaxResourceBytes, which is not read to its end.
ResourceStatus readResourceFile(const std::string &path, std::string &text, std::string &message);
