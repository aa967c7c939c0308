#include "deep_file.h"

#include <algorithm>

namespace {

// In bytes, as ext4 and tmpfs allow; no more UTF-16 units than NTFS allows.
constexpr std::size_t kLongestName = 255;

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// `unit` repeated, then ASCII to make up exactly `bytes`.
std::string nameOf(const std::string &unit, std::size_t bytes) {
    std::string name;
    while (name.size() + unit.size() <= bytes) name += unit;
    return name + std::string(bytes - name.size(), 'f');
}

}  // namespace

DeepFile::DeepFile(std::size_t length, const std::string &unit, const std::string &contents)
    : path_(utf8_of(root_.path())) {
    if (length < path_.size() + 2) return;  // no room for a name
    // Each directory leaves room for a separator and a name of one byte.
    while (length - path_.size() > 1 + kLongestName) {
        names_.push_back(nameOf(unit, std::min(kLongestName, length - path_.size() - 3)));
        path_ += kSeparator + names_.back();
    }
    names_.push_back(nameOf(unit, length - path_.size() - 1));
    path_ += kSeparator + names_.back();
    made_ = make(contents);
}

DeepFile::~DeepFile() { remove(); }
