/*
 * Turns a resource file into a checked panel with its callbacks bound, stopping at the first step
 * that fails. The file is read into memory once, and that one text is parsed again for each
 * further language to be checked. The panel in the wanted language fills the caller's resource and
 * callbacks, while the other languages are parsed into a temporary that is thrown away. Each
 * failure becomes a negative code with a message, which is made one line at the outermost call.
 */
#include "ui_platform/panel_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "ui_platform/native_file.h"
#include "ui_platform/one_line.h"
#include "ui_platform/panel_layout.h"
#include "ui_platform/panel_needs.h"
#include "ui_platform/ui_platform.h"

ResourceStatus readResourceFile(const std::string &path, std::string &text, std::string &message) {
    PathKind kind = PathKind::absent;
    // A null file is fine here, as unique_ptr calls its deleter for a non-null pointer alone.
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(openRegularFile(path, kind), std::fclose);
    const auto failed = [&] {
        message = path + ": cannot read: " + std::strerror(errno);
        return ResourceStatus::missing;
    };
    // Tested before the null check below, since the file is null in this case too and the message
    // would then come from errno.
    if (kind == PathKind::other) {
        message = path + ": cannot read: not a regular file";
        return ResourceStatus::missing;
    }
    if (!file) return failed();
    text.clear();
    char chunk[4096];
    std::size_t got = 0;
    // Stops at the first chunk that takes the text past the limit, so at most one chunk too many
    // is held; a file of exactly kMaxResourceBytes still passes.
    while (text.size() <= kMaxResourceBytes && (got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        text.append(chunk, got);
    }
    // fread gives 0 both at the end and on an error, so without this a file read in part would
    // pass as whole.
    if (std::ferror(file.get())) return failed();
    if (text.size() > kMaxResourceBytes) {
        message = path + ": larger than " + std::to_string(kMaxResourceBytes) +
                  " bytes, the most a panel resource may be";
        return ResourceStatus::malformed;
    }
    return ResourceStatus::ok;
}

namespace {

// What the program needs of a panel's texts, and that they show whole.
int checkTexts(const PanelResource &resource, int resourceId, const std::string &path, std::string &message) {
    if (!meetsProgramNeeds(resource, resourceId, path.c_str(), message)) return UI_ERR_INCOMPLETE;
    if (!showsWhole(resource, path.c_str(), message)) return UI_ERR_BAD_RESOURCE;
    return 0;
}

// The same file is installed for every user: the panel is checked in each
// language it has texts in, and in none, as in the one `chosen`, so that no
// language's users are the only ones to have it refused.
int checkOtherLanguages(const std::string &text, const PanelResource &resource, int resourceId,
                        const std::string &path, std::string &message, std::string_view chosen) {
    // The pass past the last language stands for the texts without one: with languages "a" and "b"
    // and "b" chosen, "a" is checked, "b" skipped, then "".
    for (std::size_t i = 0; i <= resource.languageCount; ++i) {
        const std::string_view language = i < resource.languageCount ? resource.languages[i] : "";
        if (language == chosen) continue;
        PanelResource other;
        if (readPanelResource(text, path, resourceId, other, message, language) != ResourceStatus::ok) {
            return UI_ERR_BAD_RESOURCE;
        }
        if (const int failed = checkTexts(other, resourceId, path, message); failed < 0) {
            message += language.empty() ? std::string(" (the texts without a language)")
                                        : " (the \"" + std::string(language) + "\" texts)";
            return failed;
        }
    }
    return 0;
}

int readPanel(const std::string &path, int resourceId, PanelResource &resource, BoundCallbacks &callbacks,
              std::string &message, std::string_view language) {
    std::string text;
    ResourceStatus status = readResourceFile(path, text, message);
    if (status == ResourceStatus::ok) {
        status = readPanelResource(text, path, resourceId, resource, message, language);
    }
    if (status == ResourceStatus::missing) return UI_ERR_NO_RESOURCE;
    if (status == ResourceStatus::malformed) return UI_ERR_BAD_RESOURCE;
    // Binding is done once, for the chosen language; the checks of the other languages do not
    // repeat it.
    if (!bindCallbacks(resource, path.c_str(), callbacks, message)) return UI_ERR_NO_CALLBACK;
    if (const int failed = checkTexts(resource, resourceId, path, message); failed < 0) return failed;
    return checkOtherLanguages(text, resource, resourceId, path, message, language);
}

}  // namespace

int readPanelFile(const std::string &path, int resourceId, PanelResource &resource, BoundCallbacks &callbacks,
                  std::string &message, std::string_view language) {
    const int result = readPanel(path, resourceId, resource, callbacks, message, language);
    // Done here so that every failing path of readPanel is covered, whatever bytes its message
    // quotes.
    if (result < 0) message = oneLine(message);
    return result;
}
