// Files on the tests' slow share (tests/share), a file system served by a
// program of the tests' own whose reads are slow, fail or never answer, as
// a share's may. ctest mounts it and names it in DURASUM_TEST_SHARE.
#pragma once

#include <string>

// The path of `name` on the share (for example "slow/300/x"); fails the
// running test when there is no share.
std::string onSlowShare(const std::string &name);

// A file of the share whose every read is held unanswered until released:
// a read that never returns, for as long as the test wants.
class StalledFile {
  public:
    StalledFile();   // named after the running test, so no other test frees it
    ~StalledFile();  // releases it: what its reads hold fails, and they end
    StalledFile(const StalledFile &) = delete;
    StalledFile &operator=(const StalledFile &) = delete;

    const std::string &path() const { return path_; }
    void release() const;
    // How many of its reads the share holds unanswered now.
    int heldReads() const;

  private:
    std::string name_;
    std::string path_;
};
