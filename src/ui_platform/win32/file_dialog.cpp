// The file dialog: the system's own (IFileOpenDialog), which takes paths of
// any length and lets its accept button be named.
#include <windows.h>
#include <shobjidl.h>

#include <vector>

#include "durations/input/wide_text.h"
#include "ui_platform/backend.h"
#include "ui_platform/win32/display_string.h"

namespace {

// Releases a COM interface when it goes.
template <typename Interface>
class Held {
  public:
    Held() = default;
    ~Held() {
        if (pointer_ != nullptr) pointer_->Release();
    }
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;

    Interface *operator->() const { return pointer_; }
    Interface **put() { return &pointer_; }
    Interface *get() const { return pointer_; }

  private:
    Interface *pointer_ = nullptr;
};

std::wstring currentDirectory() {
    std::wstring directory(GetCurrentDirectoryW(0, nullptr), L'\0');
    directory.resize(GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data()));
    return directory;
}

void openIn(IFileOpenDialog &dialog, const std::string &directory) {
    const std::wstring path = directory.empty() ? currentDirectory() : Utf16_Of(directory);
    Held<IShellItem> folder;
    if (SUCCEEDED(SHCreateItemFromParsingName(path.c_str(), nullptr, IID_PPV_ARGS(folder.put())))) {
        dialog.SetFolder(folder.get());
    }
}

// Each pattern is its own file type, named by itself; every file is "*.*",
// as Windows users know it.
void offerTypes(IFileOpenDialog &dialog, const std::vector<std::string> &filters) {
    std::vector<std::wstring> patterns;
    patterns.reserve(filters.size());
    for (const std::string &filter : filters)
        patterns.push_back(filter == "*" ? L"*.*" : displayString(filter));
    std::vector<COMDLG_FILTERSPEC> types;
    types.reserve(patterns.size());
    for (const std::wstring &pattern : patterns) types.push_back({pattern.c_str(), pattern.c_str()});
    if (types.empty()) return;
    dialog.SetFileTypes(static_cast<UINT>(types.size()), types.data());
    dialog.SetFileTypeIndex(1);
}

bool chosenPath(IFileOpenDialog &dialog, std::string &chosen) {
    Held<IShellItem> item;
    wchar_t *name = nullptr;
    if (FAILED(dialog.GetResult(item.put())) || FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &name))) {
        return false;
    }
    const bool carried = Utf8_Of(name, chosen);
    CoTaskMemFree(name);
    return carried;
}

}  // namespace

bool runFileDialog(const FileDialogRequest &request, std::string &chosen) {
    Held<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(dialog.put())))) {
        return false;
    }
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // The program keeps nothing of a run, not even in the shell's recent
    // documents.
    dialog->SetOptions(options | FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST | FOS_FORCEFILESYSTEM |
                       FOS_NOCHANGEDIR | FOS_DONTADDTORECENT);
    dialog->SetTitle(displayString(request.title).c_str());
    dialog->SetOkButtonLabel(Utf16_Of(request.acceptLabel).c_str());
    openIn(*dialog.get(), request.directory);
    offerTypes(*dialog.get(), request.filters);
    if (!request.fileName.empty()) dialog->SetFileName(displayString(request.fileName).c_str());
    // Cancelling gives an error result too.
    if (FAILED(dialog->Show(GetActiveWindow()))) return false;
    return chosenPath(*dialog.get(), chosen);
}
