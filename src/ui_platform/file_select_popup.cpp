// The file dialog's arguments as the program gives them, and what the chosen
// path gives the program.
#include <string>

#include "ui_platform/backend.h"
#include "ui_platform/bounded_copy.h"
#include "ui_platform/file_types.h"
#include "ui_platform/native_file.h"
#include "ui_platform/runtime.h"
#include "ui_platform/ui_platform.h"

namespace {

const char *acceptLabel(int code) {
    switch (code) {
        case VAL_SELECT_BUTTON:
            return "Select";
        case VAL_SAVE_BUTTON:
            return "Save";
        case VAL_LOAD_BUTTON:
            return "Load";
        default:
            return "OK";
    }
}

}  // namespace

// The dialog lets the user move to any directory, see every file type and
// cancel whatever the restrict and cancel flags ask; only making directories
// can be withheld.
int FileSelectPopupText(const char *defaultDirectory, const char *defaultFileSpec, const char *fileTypeList,
                        const char *title, int buttonLabel, int, int, int, int allowMakeDirectory, char *path,
                        std::size_t size) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    if (defaultDirectory == nullptr || defaultFileSpec == nullptr || fileTypeList == nullptr ||
        title == nullptr || path == nullptr) {
        return UI_ERR_BAD_ARGUMENT;
    }
    const FileDialogRequest request{
        defaultDirectory,
        title,
        acceptLabel(buttonLabel),
        nameFilters(defaultFileSpec, fileTypeList),
        isPattern(defaultFileSpec) ? std::string() : std::string(defaultFileSpec),
        allowMakeDirectory != 0,
    };
    std::string chosen;
    if (!runFileDialog(request, chosen) || pathKind(chosen) != PathKind::regularFile) {
        return VAL_NO_FILE_SELECTED;
    }
    const int copied = copyTerminated(chosen, path, size);
    return copied < 0 ? copied : VAL_EXISTING_FILE_SELECTED;
}
