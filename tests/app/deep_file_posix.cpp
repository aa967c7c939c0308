// Through directory descriptors, as no whole path past PATH_MAX opens.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "deep_file.h"

namespace {

constexpr int kDirectory = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

}  // namespace

bool DeepFile::make(const std::string &contents) const {
    // Only one descriptor is held at a time: each level is opened from its parent, which is then
    // closed, so every call gets a single short name.
    int directory = open(utf8_of(root_.path()).c_str(), kDirectory);
    for (std::size_t i = 0; directory >= 0 && i + 1 < names_.size(); ++i) {
        // The result needs no check, because openat on the next line fails if the directory is not
        // there, and the negative descriptor ends the loop.
        mkdirat(directory, names_[i].c_str(), 0700);
        const int inner = openat(directory, names_[i].c_str(), kDirectory);
        close(directory);
        directory = inner;
    }
    if (directory < 0) return false;
    const int file = openat(directory, names_.back().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    close(directory);
    if (file < 0) return false;
    const bool written =
        write(file, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size());
    close(file);
    return written;
}

void DeepFile::remove() const {
    if (names_.empty()) return;
    // directories[i] holds names_[i].
    std::vector<int> directories{open(utf8_of(root_.path()).c_str(), kDirectory)};
    // For names a, b, f this opens the root, a and a/b. A failed open is kept as a negative last
    // entry and stops the descent.
    while (directories.back() >= 0 && directories.size() < names_.size()) {
        const std::size_t i = directories.size() - 1;
        directories.push_back(openat(directories.back(), names_[i].c_str(), kDirectory));
    }
    // Innermost first, since AT_REMOVEDIR takes only an empty directory. The test comes before the
    // decrement, so index 0 is still handled.
    for (std::size_t i = directories.size(); i-- > 0;) {
        if (directories[i] < 0) continue;
        unlinkat(directories[i], names_[i].c_str(), i + 1 == names_.size() ? 0 : AT_REMOVEDIR);
        close(directories[i]);
    }
}
