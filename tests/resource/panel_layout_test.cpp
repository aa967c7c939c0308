// Which panels give a window that shows whole: the rule for the room a
// caption needs, and each way a resource could break the window, with the
// edges of each. The same on every platform (Windows under Wine).
#include "ui_platform/panel_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ui_platform/panel_resource.h"

namespace {

// The width expected, in pixels at 96 DPI. A wide character counts as two of 7 pixels, so two
// Hangul syllables give 2 x 14 = 28, whatever their number of bytes.
struct WidthCase {
    const char *caption;
    int width;
};

TEST(CaptionWidth, CountsWhatIsShownAtSevenPixelsACharacter) {
    const WidthCase cases[] = {
        {"", 0},
        {"Go", 14},
        {"&Go", 14},  // the mnemonic's mark is not shown
        {"&&", 7},    // "&&" shows one "&"
        {"a&&b", 21},
        {"&", 7},                          // a last "&" marks nothing
        {"\xEC\x9D\xB4\xEB\xA6\x84", 28},  // 이름: Hangul is wide
        {"\xEF\xBC\xA1", 14},              // a full-width A
        {"\xC3\xA9t\xC3\xA9", 21},         // été: narrow, two bytes each
        {"\xF0\x9F\x93\x81", 14},          // a pictograph, four bytes
        {"\xE8", 7},                       // a sequence cut short is one character
    };
    for (const WidthCase &row : cases) EXPECT_EQ(captionWidth(row.caption), row.width) << row.caption;
}

// A text control with a caption above it and a button beside it, each at the
// least the rule allows: "Name" needs 28 pixels, "&Go" 14 and 8 either side;
// a line 16 and 3 above and below. Line numbers: panel 1-4, control 1 6-13,
// control 2 15-22.
std::string panelWith(const std::string &name, const std::string &go, const std::string &more = "") {
    return "[panel.1]\ntitle = \"T\"\nwidth = 300\nheight = 100\n\n"
           "[[panel.1.control]]\nid = 1\nkind = \"text\"\n" +
           name + "\n\n[[panel.1.control]]\nid = 2\nkind = \"button\"\n" + go + "\n" + more;
}

// Spans 10 to 38 across and 16 to 38 down, with its caption in the 16 pixels above, from 0 to 16.
// One pixel less in top, width or height breaks a rule, and cases below do just that.
const std::string kName = "caption = \"Name\"\nleft = 10\ntop = 16\nwidth = 28\nheight = 22";
// Starts at 38, where control 1 ends: edges that touch do not overlap. Its width is 14 for "Go"
// and 8 either side, 30 in all, and its height is 3 + 16 + 3 = 22.
const std::string kGo = "caption = \"&Go\"\nleft = 38\ntop = 16\nwidth = 30\nheight = 22";

// Changes the first match alone. Sizes are therefore edited in kName or kGo before panelWith joins
// them: in the whole resource, "width = 30" would first match the panel's "width = 300". Text that
// is not found is reported, since the case would otherwise test an unchanged panel.
std::string replaced(std::string text, const std::string &from, const std::string &to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The caption goes between the quotes as it stands, so any escapes must already be written as the
// resource format wants them.
std::string control(int id, const char *kind, const std::string &caption, int left, int top, int width,
                    int height) {
    return "[[panel.1.control]]\nid = " + std::to_string(id) + "\nkind = \"" + kind + "\"\ncaption = \"" +
           caption + "\"\nleft = " + std::to_string(left) + "\ntop = " + std::to_string(top) +
           "\nwidth = " + std::to_string(width) + "\nheight = " + std::to_string(height) + "\n";
}

struct LayoutCase {
    const char *name;
    std::string resource;
    std::string fault;  // after "path: "; empty when the panel shows whole
};

class PanelLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(PanelLayout, IsTakenOrRefusedNamingTheControl) {
    const LayoutCase &row = GetParam();
    PanelResource panel{};
    std::string message;
    // A resource that cannot be read stops the test here, so that a mistake in writing a case is
    // not taken for a refused layout.
    ASSERT_EQ(readPanelResource(row.resource, "panel.uir", 1, panel, message), ResourceStatus::ok) << message;
    // Emptied so that what is compared below comes from showsWhole alone; for a panel that it
    // takes, it must leave nothing.
    message.clear();
    EXPECT_EQ(showsWhole(panel, "panel.uir", message), row.fault.empty());
    EXPECT_EQ(message, row.fault.empty() ? "" : "panel.uir: " + row.fault);
}

// This string, kTextNeeds, kName and kGo must stay above kLayouts, which is built from them: such
// constants in one file are initialized in the order of their definitions.
const std::string kButtonNeeds =
    " (7 pixels a character of its caption and 8 either side; a 16-pixel line and 3 above and below)";
// A text control needs the larger of its caption's width and 3 + 7 + 3 = 13: 28 for "Name", 13
// without a caption. The caption stands above the control, so the 3 either side are not added to
// its width.
const std::string kTextNeeds =
    " (7 pixels a character of its caption, or one character and 3 either side; a 16-pixel line and 3 above "
    "and below)";

const LayoutCase kLayouts[] = {
    {"EachAtTheLeastItNeeds", panelWith(kName, kGo), ""},
    {"TextWithoutCaptionAtTopZero",
     panelWith(replaced(replaced(kName, "\"Name\"", "\"\""), "top = 16", "top = 0"), kGo), ""},
    {"ButtonAtTopZero", panelWith(kName, replaced(kGo, "top = 16", "top = 0")), ""},
    {"OneByOneButton",
     panelWith(kName, replaced(replaced(kGo, "width = 30", "width = 1"), "height = 22", "height = 1")),
     "control 2 (\"&Go\") is 1 x 1 pixels; at 96 DPI its text needs at least 30 x 22" + kButtonNeeds},
    {"ButtonAPixelNarrow", panelWith(kName, replaced(kGo, "width = 30", "width = 29")),
     "control 2 (\"&Go\") is 29 x 22 pixels; at 96 DPI its text needs at least 30 x 22" + kButtonNeeds},
    {"ButtonAPixelLow", panelWith(kName, replaced(kGo, "height = 22", "height = 21")),
     "control 2 (\"&Go\") is 30 x 21 pixels; at 96 DPI its text needs at least 30 x 22" + kButtonNeeds},
    {"TextNarrowerThanItsCaption", panelWith(replaced(kName, "width = 28", "width = 27"), kGo),
     "control 1 (\"Name\") is 27 x 22 pixels; at 96 DPI its text needs at least 28 x 22" + kTextNeeds},
    {"OneByOneTextWithoutCaption",
     panelWith(replaced(replaced(replaced(kName, "\"Name\"", "\"\""), "width = 28", "width = 1"),
                        "height = 22", "height = 1"),
               kGo),
     "control 1 (\"\") is 1 x 1 pixels; at 96 DPI its text needs at least 13 x 22" + kTextNeeds},
    {"HangulCaptionTooWide",
     panelWith(replaced(kName, "\"Name\"", "\"\xEC\x9D\xB4\xEB\xA6\x84\xEC\x9D\xB4\""), kGo),
     "control 1 (\"\xEC\x9D\xB4\xEB\xA6\x84\xEC\x9D\xB4\") is 28 x 22 pixels; at 96 DPI its text needs at "
     "least "
     "42 x 22" +
         kTextNeeds},
    {"CaptionOutsideThePanel", panelWith(replaced(kName, "top = 16", "top = 0"), kGo),
     "control 1 (\"Name\"): its caption, in the 16 pixels above the control, would stand outside the panel "
     "(top is 0, at least 16)"},
    {"CaptionAPixelOutside", panelWith(replaced(kName, "top = 16", "top = 15"), kGo),
     "control 1 (\"Name\"): its caption, in the 16 pixels above the control, would stand outside the panel "
     "(top is 15, at least 16)"},
    {"ButtonOnAButton", panelWith(kName, kGo, "\n" + control(3, "button", "&Go", 40, 20, 30, 22)),
     "control 3 (\"&Go\") overlaps control 2 (\"&Go\")"},
    {"ButtonAPixelIntoText", panelWith(kName, replaced(kGo, "left = 38", "left = 37")),
     "control 2 (\"&Go\") overlaps control 1 (\"Name\")"},
    {"ButtonOnACaption", panelWith(kName, kGo, "\n" + control(3, "button", "&Go", 10, 0, 30, 22)),
     "control 3 (\"&Go\") overlaps control 1 (\"Name\")"},
    {"ButtonOnlyOnACaption",
     panelWith(replaced(kName, "top = 16", "top = 40"), replaced(kGo, "left = 38", "left = 100"),
               "\n" + control(3, "button", "&Go", 10, 3, 30, 22)),
     "control 3 (\"&Go\") overlaps the caption of control 1 (\"Name\")"},
    {"CaptionOnAButtonAbove", panelWith(kName, kGo, "\n" + control(3, "text", "Total", 40, 50, 40, 22)),
     "the caption of control 3 (\"Total\") overlaps control 2 (\"&Go\")"},
    {"CaptionJustBelowAButton", panelWith(kName, kGo, "\n" + control(3, "text", "Total", 40, 54, 40, 22)),
     ""},
    {"ControlCharacterInACaption", panelWith(replaced(kName, "\"Name\"", "\"Na\\u0007me\""), kGo),
     "control 1: its caption holds a control character (\\x07)"},
    {"TabInACaption", panelWith(kName, replaced(kGo, "\"&Go\"", "\"&G\\to\"")),
     "control 2: its caption holds a control character (\\x09)"},
    {"DeleteInACaption", panelWith(kName, replaced(kGo, "\"&Go\"", "\"&Go\\u007f\"")),
     "control 2: its caption holds a control character (\\x7f)"},
    {"NextLineInACaption", panelWith(replaced(kName, "\"Name\"", "\"Na\\u0085me\""), kGo),
     "control 1: its caption holds a control character (U+0085)"},
    {"EscapeInTheTitle", replaced(panelWith(kName, kGo), "\"T\"", "\"T\\u001b[31m\""),
     "the panel's title holds a control character (\\x1b)"},
    {"NoBreakSpaceIsNoControl", panelWith(replaced(kName, "\"Name\"", "\"N\\u00a0me\""), kGo), ""},
    {"LineSeparatorInACaption", panelWith(replaced(kName, "\"Name\"", "\"Na\\u2028me\""), kGo),
     "control 1: its caption holds a line or paragraph separator (U+2028)"},
    {"ParagraphSeparatorInTheTitle", replaced(panelWith(kName, kGo), "\"T\"", "\"T\\u2029\""),
     "the panel's title holds a line or paragraph separator (U+2029)"},
    {"RightToLeftOverrideInTheTitle", replaced(panelWith(kName, kGo), "\"T\"", "\"\\u202eT\""),
     "the panel's title holds a bidirectional control (U+202E)"},
    {"EmbeddingInACaption", panelWith(kName, replaced(kGo, "\"&Go\"", "\"\\u202a&Go\"")),
     "control 2: its caption holds a bidirectional control (U+202A)"},
    {"FirstIsolateInACaption", panelWith(kName, replaced(kGo, "\"&Go\"", "\"&G\\u2066o\"")),
     "control 2: its caption holds a bidirectional control (U+2066)"},
    {"PopIsolateInACaption", panelWith(replaced(kName, "\"Name\"", "\"Nam\\u2069e\""), kGo),
     "control 1: its caption holds a bidirectional control (U+2069)"},
    // The neighbours of each range are drawn in line.
    {"NeighboursOfTheRangesAreNoControls",
     panelWith(replaced(kName, "\"Name\"", "\"\\u2027\\u202f\\u2065\\u206a\""), kGo), ""},
};

// The case's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores alone.
INSTANTIATE_TEST_SUITE_P(Each, PanelLayout, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<LayoutCase> &info) { return info.param.name; });

struct ScreenCase {
    int areaWidth, areaHeight;
    bool fits;
};

TEST(PanelOnTheScreen, FitsTheWorkAreaOrIsRefused) {
    // Filled in directly rather than read from a resource: only the size is set, and the panel
    // number in the message comes from the call.
    PanelResource panel{};
    panel.width = 640;
    panel.height = 480;
    // An area of exactly the panel's size is enough; one pixel less in either direction is not.
    const ScreenCase cases[] = {
        {640, 480, true}, {1280, 800, true}, {639, 480, false}, {640, 479, false}, {320, 200, false},
    };
    for (const ScreenCase &row : cases) {
        std::string message;
        EXPECT_EQ(fitsScreen(panel, 1, row.areaWidth, row.areaHeight, "panel.uir", message), row.fits);
        EXPECT_EQ(message,
                  row.fits
                      ? ""
                      : "panel.uir: panel 1 is 640 x 480 pixels, larger than the screen's work area of " +
                            std::to_string(row.areaWidth) + " x " + std::to_string(row.areaHeight));
    }
}

// Device pixels to a pixel at 96 DPI, for the controls and for the text. A line of text is 16
// pixels high at scale 1, so 0.75 gives 12 and 0.74 gives 11.84, shown as 11.8.
struct ScaleCase {
    double controls, text;
    std::string fault;  // after "panel.uir: "; empty when the panel is drawn whole
};

// The controls' scale must be at least 1, the text's lines at least 12 device pixels, and the text
// no larger in scale than the controls, though it may be smaller. The controls' scale is named
// first: at 0.5 for both, the lines of 8 are too low as well, but the message speaks of the scale.
TEST(PanelAtTheScreensScale, IsDrawnWholeOrRefused) {
    const std::string belowOne =
        " device pixels to a pixel at 96 DPI; the panel is drawn whole only at 1 or more";
    const std::string unread = " device pixels; it is read only in lines of 12 or more";
    // NaN is neither below nor above any limit, so a plain check for "less than 1" would let it
    // through; the cases with it expect a refusal for either scale.
    const ScaleCase cases[] = {
        {1, 1, ""},
        {2.08333, 2.08333, ""},
        {1, 0.75, ""},  // 12-pixel lines
        {1.5, 1.5, ""},
        {0.999, 0.999, "the screen's scale is 0.999" + belowOne},
        {0.5, 0.5, "the screen's scale is 0.5" + belowOne},
        {1e-300, 1e-300, "the screen's scale is 1e-300" + belowOne},
        {0, 0, "the screen's scale is 0" + belowOne},
        {std::nan(""), 1, "the screen's scale is nan" + belowOne},
        {1, 0.74, "the panel's text would be drawn in lines of 11.8" + unread},
        {1, 1.0 / 96, "the panel's text would be drawn in lines of 0.167" + unread},
        {1, std::nan(""), "the panel's text would be drawn in lines of nan" + unread},
        {1, 1.5,
         "the panel's text would be drawn 1.5 times as large as its controls, which have room for it only at "
         "the same scale"},
    };
    for (const ScaleCase &row : cases) {
        std::string message;
        EXPECT_EQ(drawsWhole(row.controls, row.text, "panel.uir", message), row.fault.empty());
        EXPECT_EQ(message, row.fault.empty() ? "" : "panel.uir: " + row.fault)
            << row.controls << " " << row.text;
    }
}

}  // namespace
