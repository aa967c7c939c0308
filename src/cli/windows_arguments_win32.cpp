#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>

#include "cli/console_text.h"
#include "cli/message_text.h"
#include "cli/usage_text.h"
#include "cli/windows_arguments.h"
#include "durations/input/system_path.h"
#include "durations/input/wide_text.h"

namespace {

// The "\\?\" of a path that the system takes as it is (and of "\\?\UNC\")
// is no wildcard; a name after it may still hold one.
bool is_pattern(const std::string &arg) {
    const std::size_t from = arg.rfind("\\\\?\\", 0) == 0 ? 4 : 0;
    return arg.find_first_of("*?", from) != std::string::npos;
}

bool exists(const wchar_t *system_path) { return GetFileAttributesW(system_path) != INVALID_FILE_ATTRIBUTES; }

// As NTFS keeps a folder's names: case ignored, then as stored.
bool in_name_order(const std::wstring &a, const std::wstring &b) {
    const int order = CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE);
    return order != CSTR_EQUAL ? order == CSTR_LESS_THAN : a < b;
}

// The names of the files that `pattern` matches, each after the pattern's
// own folder part; none when it names an existing file, which is taken as
// it is. Folders are passed over, as cmd's own commands pass them; a name
// that UTF-8 cannot carry fails the pattern.
bool expand(const std::string &pattern, std::vector<std::string> &into, Message &why) {
    why = Message::NO_FILE_MATCHES;
    const auto room = std::make_unique<SystemPathRoom>();
    const wchar_t *path = System_Path(pattern.c_str(), room.get());
    if (path != nullptr && exists(path)) {
        into.push_back(pattern);
        return true;
    }
    WIN32_FIND_DATAW found;
    const HANDLE search =
        path == nullptr ? INVALID_HANDLE_VALUE
                        : FindFirstFileExW(path, FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return false;
    std::vector<std::wstring> names;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.emplace_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end(), in_name_order);
    const std::string folder = pattern.substr(0, pattern.find_last_of("\\/:") + 1);
    for (const std::wstring &name : names) {
        std::string utf8;
        if (!Utf8_Of(name, utf8)) {
            why = Message::NOT_UTF16;
            return false;
        }
        into.push_back(folder + utf8);
    }
    return !names.empty();
}

}  // namespace

bool Follow_Windows_Conventions(std::vector<std::string> &args) {
    std::vector<std::string> expanded;
    bool matched = true;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = i > 0 && !options_ended && args[i] == "/?" ? "--help" : args[i];
        const bool option = !options_ended && arg.size() > 1 && arg[0] == '-';
        if (i == 0 || option || !is_pattern(arg)) {
            options_ended = options_ended || (i > 0 && arg == "--");
            expanded.push_back(arg);
        } else if (Message why; !expand(arg, expanded, why)) {
            Print_Text(stderr, "%s: %s: %s\n", PROGRAM_NAME, arg.c_str(), Message_Text(why));
            matched = false;
        }
    }
    args.swap(expanded);
    return matched;
}
