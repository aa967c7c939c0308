/*
 * Tries a bare file name in two folders derived from programDirectory() and gives the first path
 * that is not absent; a miss is told by an empty path.
 */
#include "ui_platform/resource_file.h"

#include <cstring>

#include "ui_platform/backend.h"
#include "ui_platform/native_file.h"

namespace {

// ../share/durasum from `directory`, with the ".." taken away as the file
// system would.
std::string sharedDataDirectory(const std::string &directory) {
    // With '/' as separator, "/opt/app/bin" gives "/opt/app/share/durasum"; a directory without a
    // separator has an empty parent, giving "/share/durasum".
    const std::size_t last = directory.find_last_of(kPathSeparators);
    const std::string parent = last == std::string::npos ? std::string() : directory.substr(0, last);
    return parent + kPathSeparator + "share" + kPathSeparator + "durasum";
}

}  // namespace

std::string resourcePath(const char *file, std::string &message) {
    if (std::strpbrk(file, kPathSeparators) != nullptr) return file;
    const std::string program = programDirectory();
    const std::string places[] = {program, sharedDataDirectory(program)};
    for (const std::string &place : places) {
        std::string path = place + kPathSeparator + file;
        if (pathKind(path) != PathKind::absent) return path;
    }
    message = std::string(file) + ": not found beside the program (in " + places[0] + ") nor in " + places[1];
    return {};
}
