/*
 * Takes a URI list apart line by line and collects the local paths in it. Each line is trimmed,
 * cut down to the path part of its URL and only then percent-decoded; a line that fails a step is
 * skipped and the rest still count. Until decoding, the steps pass views into the caller's text,
 * which must stay alive during the call.
 */
#include "ui_platform/qt/dropped_files.h"

#include <optional>

namespace {

// With '\r' among the blanks, splitting at '\n' is enough for CRLF lists too.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

// `lowerCase` is in lower case; URL schemes and host names are not.
bool equalsNoCase(std::string_view text, std::string_view lowerCase) {
    if (text.size() != lowerCase.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != lowerCase[i]) return false;
    }
    return true;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Null for a stray '%' or an encoded NUL, which no path can hold.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        // Both digits must lie inside the text: in "%4" i + 2 equals the size, so high and low
        // become -1 and the text is refused.
        const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0)) return std::nullopt;
        // "%41" gives 4 * 16 + 1 = 65, the byte 'A'.
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

// The path part of a file: URL on this machine: "file:///p",
// "file://localhost/p" or "file:/p".
std::optional<std::string_view> localPathPart(std::string_view uri) {
    if (!equalsNoCase(uri.substr(0, 5), "file:")) return std::nullopt;
    std::string_view rest = uri.substr(5);
    // Cut before decoding, so that an encoded "%23" stays in the path as '#' while a bare '#' ends
    // it.
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && !equalsNoCase(host, "localhost")) return std::nullopt;
        // The slash stays, as the first character of the absolute path.
        rest.remove_prefix(slash);
    }
    if (rest.empty() || rest[0] != '/') return std::nullopt;
    return rest;
}

}  // namespace

std::vector<std::string> droppedFiles(std::string_view uriList) {
    std::vector<std::string> paths;
    while (!uriList.empty()) {
        const std::size_t end = uriList.find('\n');
        const std::string_view line = trimmed(uriList.substr(0, end));
        // The last line may lack its '\n'; npos + 1 would wrap to 0, remove nothing and loop for
        // ever.
        uriList.remove_prefix(end == std::string_view::npos ? uriList.size() : end + 1);
        if (line.empty() || line[0] == '#') continue;
        const std::optional<std::string_view> part = localPathPart(line);
        if (!part) continue;
        std::optional<std::string> path = percentDecoded(*part);
        if (path) paths.push_back(std::move(*path));
    }
    return paths;
}
