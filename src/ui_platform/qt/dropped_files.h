// The local files named by a drop's "text/uri-list" data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads `uriList` (one URI a line, CRLF or LF, lines starting with '#' are
// comments) and gives the paths of the file: URLs whose host is empty or
// "localhost", percent-decoded to the bytes the file system stores (not
// necessarily UTF-8). Other URLs, and file: URLs that do not decode to an
// absolute path, are left out.
std::vector<std::string> droppedFiles(std::string_view uriList);
