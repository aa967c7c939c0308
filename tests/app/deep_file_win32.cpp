// Through "\\?\" paths, which the system takes whole past MAX_PATH.
#include <windows.h>

#include "deep_file.h"
#include "durations/input/wide_text.h"

namespace {

// The prefixed path of the root and each of `names` up to `count`.
std::wstring systemPath(const std::string &root, const std::vector<std::string> &names, std::size_t count) {
    std::string path = root;
    for (std::size_t i = 0; i < count; ++i) path += "\\" + names[i];
    return L"\\\\?\\" + Utf16_Of(path);
}

}  // namespace

bool DeepFile::make(const std::string &contents) const {
    const std::string root = utf8_of(root_.path());
    // Here i counts names, not an index: 1 makes the first directory, and names_.size() - 1 the
    // last, leaving the final name for the file.
    for (std::size_t i = 1; i < names_.size(); ++i) {
        if (!CreateDirectoryW(systemPath(root, names_, i).c_str(), nullptr)) return false;
    }
    const HANDLE file = CreateFileW(systemPath(root, names_, names_.size()).c_str(), GENERIC_WRITE, 0,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool whole =
        WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
        written == contents.size();
    // The file was opened with share mode 0, so DeleteFileW in remove would fail while this handle
    // stayed open.
    CloseHandle(file);
    return whole;
}

void DeepFile::remove() const {
    if (names_.empty()) return;
    const std::string root = utf8_of(root_.path());
    DeleteFileW(systemPath(root, names_, names_.size()).c_str());
    // Runs from the deepest directory outwards, because RemoveDirectoryW takes only an empty one.
    // It stops at 1, as a count of 0 would name the root itself.
    for (std::size_t i = names_.size() - 1; i > 0; --i) RemoveDirectoryW(systemPath(root, names_, i).c_str());
}
