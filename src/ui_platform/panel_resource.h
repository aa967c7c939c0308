// A panel as its resource file describes it, read into fixed-size records so
// that either backend can build its window from it without owning any memory
// of the reader's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxControls = 16;
inline constexpr std::size_t kTitleSize = 128;        // bytes, terminator included
inline constexpr std::size_t kCaptionSize = 64;       // bytes, terminator included
inline constexpr std::size_t kCallbackNameSize = 64;  // bytes, terminator included
inline constexpr std::size_t kMaxTexts = 32;
inline constexpr std::size_t kTextNameSize = 32;  // bytes, terminator included
inline constexpr std::size_t kTextSize = 192;     // bytes, terminator included
// The languages a panel's texts may be given in besides their own, and the
// size of a language's code (two or three letters), terminator included.
inline constexpr std::size_t kMaxLanguages = 32;
inline constexpr std::size_t kLanguageSize = 4;

// The largest panel, in pixels: what the largest screens (8K, 7680 x 4320)
// show whole. Every control lies inside its panel.
inline constexpr int kMaxPanelWidth = 7680;
inline constexpr int kMaxPanelHeight = 4320;

// Larger resource files are refused unread; the program's own is about 1 KB.
inline constexpr std::size_t kMaxResourceBytes = 256 * 1024;

enum class ControlKind { text, button };

// Where a value stands in the resource text, 1-based; line 0 when unknown.
struct SourcePlace {
    int line;
    int column;
};

// An empty `callback` means the control has none.
struct ControlResource {
    int id;
    ControlKind kind;
    char caption[kCaptionSize];
    int left;
    int top;
    int width;
    int height;
    char callback[kCallbackNameSize];
    SourcePlace callbackPlace;
    bool readOnly;
    bool isDefault;  // Enter/Return anywhere in the panel presses it
};

// One of the texts the program shows besides the captions (a reason in a
// result's place, say), by the name the program asks for it by.
struct TextResource {
    char name[kTextNameSize];
    char text[kTextSize];
};

struct PanelResource {
    char title[kTitleSize];
    int width;
    int height;
    char callback[kCallbackNameSize];
    SourcePlace callbackPlace;
    ControlResource controls[kMaxControls];
    std::size_t controlCount;
    TextResource texts[kMaxTexts];
    std::size_t textCount;
    // Every language that a title or caption of the panel is given in, in
    // the order first met; the panel read in any of them (or in none) is
    // checked as the one read.
    char languages[kMaxLanguages][kLanguageSize];
    std::size_t languageCount;
};

enum class ResourceStatus { ok, missing, malformed };

// Reads panel `panelId` of `text`, the resource file at `path`, its title,
// captions and texts in `language` (an ISO 639 code such as "ko") where the
// resource gives them so (title_ko, caption_ko, name_ko in its texts), else
// as `title`, `caption` and `name` say.
// On anything but ok, `message` says where and what in one line, as
// "path:line:column: what" (or "path: what" when no place in the text
// applies); `panel` is then unspecified.
ResourceStatus readPanelResource(std::string_view text, const std::string &path, int panelId,
                                 PanelResource &panel, std::string &message, std::string_view language = {});
