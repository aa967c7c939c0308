#include "ui_platform/panel_layout.h"

#include <algorithm>
#include <cstdio>

namespace {

// The code points of a UTF-8 text ended by NUL, given to `each` one by one. A
// byte that leads no sequence, or a sequence cut short, counts as one
// character; a NUL is never a continuation byte, so the terminator is never
// read past.
template <typename Each>
void eachCharacter(const char *text, Each each) {
    const auto *byte = reinterpret_cast<const unsigned char *>(text);
    while (*byte != 0) {
        const unsigned char lead = *byte++;
        int following = 0;
        char32_t code = lead < 0x80 ? lead : U'\uFFFD';
        if (lead >= 0xC0 && lead < 0xE0) {
            following = 1;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            following = 2;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead < 0xF8) {
            following = 3;
            code = lead & 0x07u;
        }
        for (; following > 0 && (*byte & 0xC0) == 0x80; --following) code = (code << 6) | (*byte++ & 0x3Fu);
        each(following == 0 ? code : U'\uFFFD');
    }
}

// East Asian wide characters: Hangul, the CJK blocks, full-width forms, and
// the pictographs past U+1F300.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x1F300;
}

// What a character that breaks a one-line text, or misleads in it, is; null
// for any other. C0, DEL and C1 are drawn as boxes, or not at all; a line or
// paragraph separator breaks the line in two; a bidirectional control
// reorders what follows it, a title shown backwards.
const char *breakingKind(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return "a control character";
    if (c == 0x2028 || c == 0x2029) return "a line or paragraph separator";
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return "a bidirectional control";
    return nullptr;
}

// The first such character of `text` as a message names it, "a control
// character (\x07)", or an empty text when it holds none.
std::string breakingCharacterIn(const char *text) {
    char32_t found = 0;
    const char *kind = nullptr;
    eachCharacter(text, [&](char32_t c) {
        if (kind != nullptr) return;
        kind = breakingKind(c);
        found = c;
    });
    if (kind == nullptr) return {};
    char shown[8];
    std::snprintf(shown, sizeof shown, found < 0x80 ? "\\x%02x" : "U+%04X", static_cast<unsigned>(found));
    return std::string(kind) + " (" + shown + ")";
}

std::string named(const ControlResource &control) {
    return "control " + std::to_string(control.id) + " (\"" + control.caption + "\")";
}

bool hasCaptionAbove(const ControlResource &control) {
    return control.kind == ControlKind::text && control.caption[0] != '\0';
}

// What the control needs by the rule, or an empty text when it has it.
std::string tooSmall(const ControlResource &control) {
    const int line = kCaptionLineHeight + 2 * kControlLineMargin;
    const bool button = control.kind == ControlKind::button;
    const int width =
        button ? captionWidth(control.caption) + 2 * kButtonSideMargin
               : std::max(captionWidth(control.caption), kCaptionCharacterWidth + 2 * kControlLineMargin);
    if (control.width >= width && control.height >= line) return {};
    const std::string character =
        std::to_string(kCaptionCharacterWidth) + " pixels a character of its caption";
    const std::string margin =
        std::to_string(button ? kButtonSideMargin : kControlLineMargin) + " either side";
    return named(control) + " is " + std::to_string(control.width) + " x " + std::to_string(control.height) +
           " pixels; at 96 DPI its text needs at least " + std::to_string(width) + " x " +
           std::to_string(line) + " (" + character + (button ? " and " : ", or one character and ") + margin +
           "; a " + std::to_string(kCaptionLineHeight) + "-pixel line and " +
           std::to_string(kControlLineMargin) + " above and below)";
}

// A rectangle of the window, right and bottom excluded.
struct Area {
    int left, top, right, bottom;
    std::string name;
};

bool overlap(const Area &a, const Area &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The control itself first, then its caption when it stands above it.
int areasOf(const ControlResource &control, Area (&areas)[2]) {
    const int right = control.left + control.width;
    areas[0] = {control.left, control.top, right, control.top + control.height, named(control)};
    if (!hasCaptionAbove(control)) return 1;
    areas[1] = {control.left, control.top - kCaptionLineHeight, right, control.top,
                "the caption of " + named(control)};
    return 2;
}

// The first overlap of `control` with a control before it, or an empty text.
std::string overlapWithEarlier(const PanelResource &panel, std::size_t index) {
    Area mine[2];
    const int myCount = areasOf(panel.controls[index], mine);
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
        Area theirs[2];
        const int theirCount = areasOf(panel.controls[earlier], theirs);
        for (int m = 0; m < myCount; ++m) {
            for (int t = 0; t < theirCount; ++t) {
                if (overlap(mine[m], theirs[t])) return mine[m].name + " overlaps " + theirs[t].name;
            }
        }
    }
    return {};
}

// The first thing about control `index` that would break the window, or an
// empty text.
std::string faultOf(const PanelResource &panel, std::size_t index) {
    const ControlResource &control = panel.controls[index];
    const std::string inCaption = breakingCharacterIn(control.caption);
    // Named by id alone: its caption, quoted, would carry the character.
    if (!inCaption.empty())
        return "control " + std::to_string(control.id) + ": its caption holds " + inCaption;
    if (std::string small = tooSmall(control); !small.empty()) return small;
    if (hasCaptionAbove(control) && control.top < kCaptionLineHeight) {
        const std::string line = std::to_string(kCaptionLineHeight);
        return named(control) + ": its caption, in the " + line +
               " pixels above the control, would stand outside the panel (top is " +
               std::to_string(control.top) + ", at least " + line + ")";
    }
    return overlapWithEarlier(panel, index);
}

}  // namespace

int captionWidth(const char *caption) {
    int width = 0;
    bool afterMnemonicMark = false;
    eachCharacter(caption, [&](char32_t c) {
        if (c == U'&' && !afterMnemonicMark) {
            afterMnemonicMark = true;
            return;
        }
        afterMnemonicMark = false;
        width += isWide(c) ? 2 * kCaptionCharacterWidth : kCaptionCharacterWidth;
    });
    // A last "&" marks nothing and is shown.
    return afterMnemonicMark ? width + kCaptionCharacterWidth : width;
}

bool showsWhole(const PanelResource &panel, const char *path, std::string &message) {
    const std::string inTitle = breakingCharacterIn(panel.title);
    std::string fault = inTitle.empty() ? "" : "the panel's title holds " + inTitle;
    for (std::size_t i = 0; fault.empty() && i < panel.controlCount; ++i) fault = faultOf(panel, i);
    for (std::size_t i = 0; fault.empty() && i < panel.textCount; ++i) {
        const std::string inText = breakingCharacterIn(panel.texts[i].text);
        if (!inText.empty()) fault = "the text \"" + std::string(panel.texts[i].name) + "\" holds " + inText;
    }
    if (fault.empty()) return true;
    message = std::string(path) + ": " + fault;
    return false;
}

bool drawsWhole(double controls, double text, const char *path, std::string &message) {
    const auto shown = [](double value) {
        char number[32];
        std::snprintf(number, sizeof number, "%.3g", value);
        return std::string(number);
    };
    std::string fault;
    if (!(controls >= 1)) {
        fault = "the screen's scale is " + shown(controls) +
                " device pixels to a pixel at 96 DPI; the panel is drawn whole only at 1 or more";
    } else if (!(text * kCaptionLineHeight >= kLeastDrawnLine)) {
        fault = "the panel's text would be drawn in lines of " + shown(text * kCaptionLineHeight) +
                " device pixels; it is read only in lines of " + std::to_string(kLeastDrawnLine) + " or more";
    } else if (text > controls) {
        fault = "the panel's text would be drawn " + shown(text / controls) +
                " times as large as its controls, which have room for it only at the same scale";
    }
    if (fault.empty()) return true;
    message = std::string(path) + ": " + fault;
    return false;
}

bool fitsScreen(const PanelResource &panel, int resourceId, int areaWidth, int areaHeight, const char *path,
                std::string &message) {
    if (panel.width <= areaWidth && panel.height <= areaHeight) return true;
    message = std::string(path) + ": panel " + std::to_string(resourceId) + " is " +
              std::to_string(panel.width) + " x " + std::to_string(panel.height) +
              " pixels, larger than the screen's work area of " + std::to_string(areaWidth) + " x " +
              std::to_string(areaHeight);
    return false;
}
