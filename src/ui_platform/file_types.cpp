/*
 * Builds the dialog's filter list by cutting the type list at semicolons, trimming each piece and
 * adding it in order. A file spec that is a pattern is added first, untrimmed.
 */
#include "ui_platform/file_types.h"

namespace {

std::string pattern(std::string_view spec) { return spec == "*.*" ? "*" : std::string(spec); }

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

bool isPattern(std::string_view spec) { return spec.find_first_of("*?") != std::string_view::npos; }

std::vector<std::string> nameFilters(std::string_view fileSpec, std::string_view fileTypes) {
    std::vector<std::string> filters;
    const auto add = [&filters](std::string_view spec) {
        const std::string filter = pattern(spec);
        // Compared after pattern() has rewritten it, so "*.*;*" gives a single "*".
        for (const std::string &known : filters) {
            if (known == filter) return;
        }
        filters.push_back(filter);
    };
    if (isPattern(fileSpec)) add(fileSpec);
    while (!fileTypes.empty()) {
        const std::size_t end = fileTypes.find(';');
        const std::string_view type = trimmed(fileTypes.substr(0, end));
        // Without a further semicolon the whole rest is dropped: npos + 1 would wrap to 0, remove
        // nothing and loop for good.
        fileTypes.remove_prefix(end == std::string_view::npos ? fileTypes.size() : end + 1);
        if (!type.empty()) add(type);
    }
    return filters;
}
