// The file dialog's arguments as the program gives them, and what the chosen
// path gives the program.
#include <string>
#include <string_view>
#include <vector>

#include "ui_platform/backend.h"
#include "ui_platform/bounded_copy.h"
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

// "*.*" means every file, as on Windows, where it matches names without a dot
// too.
std::string pattern(std::string_view spec) { return spec == "*.*" ? "*" : std::string(spec); }

bool isPattern(std::string_view spec) { return spec.find_first_of("*?") != std::string_view::npos; }

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The file types are a ';'-separated list. A default file spec that is a
// pattern is the filter the dialog opens with.
std::vector<std::string> nameFilters(std::string_view fileSpec, std::string_view fileTypes) {
    std::vector<std::string> filters;
    const auto add = [&filters](std::string_view spec) {
        const std::string filter = pattern(spec);
        for (const std::string &known : filters) {
            if (known == filter) return;
        }
        filters.push_back(filter);
    };
    if (isPattern(fileSpec)) add(fileSpec);
    while (!fileTypes.empty()) {
        const std::size_t end = fileTypes.find(';');
        const std::string_view type = trimmed(fileTypes.substr(0, end));
        fileTypes.remove_prefix(end == std::string_view::npos ? fileTypes.size() : end + 1);
        if (!type.empty()) add(type);
    }
    return filters;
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
