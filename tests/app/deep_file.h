// A data file at the end of a path of an exact length in bytes of UTF-8,
// however far past the system's classic limits. It is made and removed a
// directory at a time: a path longer than the system opens whole can still
// exist.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "support/temp_file.h"

class DeepFile {
  public:
    // Directories named with `unit` repeated (then ASCII to make up the
    // bytes), the file holding `contents`.
    DeepFile(std::size_t length, const std::string &unit, const std::string &contents);
    ~DeepFile();
    DeepFile(const DeepFile &) = delete;
    DeepFile &operator=(const DeepFile &) = delete;

    bool made() const { return made_; }
    const std::string &path() const { return path_; }

  private:
    // Per platform: each of names_ inside the one before, in the root; all
    // but the last a directory, the last the file.
    bool make(const std::string &contents) const;
    void remove() const;  // what make made, innermost first

    TempDir root_;
    std::vector<std::string> names_;
    std::string path_;
    bool made_ = false;
};
