#include "ui_platform/win32/dropped_files.h"

#include "durations/input/wide_text.h"

namespace {

class DropRelease {
  public:
    explicit DropRelease(HDROP drop) : drop_(drop) {}
    ~DropRelease() { DragFinish(drop_); }
    DropRelease(const DropRelease &) = delete;
    DropRelease &operator=(const DropRelease &) = delete;

  private:
    HDROP drop_;
};

constexpr UINT kCountThem = 0xFFFFFFFF;

}  // namespace

std::vector<std::string> takeDroppedFiles(HDROP drop) {
    const DropRelease release(drop);
    std::vector<std::string> paths;
    const UINT count = DragQueryFileW(drop, kCountThem, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // Sized per name: a name may be longer than MAX_PATH.
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        std::wstring name(length + 1, L'\0');
        name.resize(DragQueryFileW(drop, i, name.data(), length + 1));
        // No file is named by an empty text, yet Wine gives one for an
        // empty list.
        std::string path;
        if (!name.empty() && Utf8_Of(name, path)) paths.push_back(std::move(path));
    }
    return paths;
}
