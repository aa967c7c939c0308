// Real files on disk for the tests, removed when the test ends. Names and
// paths are UTF-8 on every platform.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// The UTF-8 spelling of a path, and back.
inline std::string utf8_of(const std::filesystem::path &path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
inline std::filesystem::path path_of(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

class TempDir {
  public:
    TempDir() {
        const auto base = std::filesystem::temp_directory_path();
        auto seed =
            static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
        do {
            path_ = base / ("durasum-test-" + std::to_string(seed++));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return path_; }

    // Writes `bytes` to a file called `name` (UTF-8) in this directory;
    // gives its path in UTF-8.
    std::string write(std::string_view name, std::string_view bytes) const {
        const std::filesystem::path file = path_ / path_of(name);
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return utf8_of(file);
    }

  private:
    std::filesystem::path path_;
};
