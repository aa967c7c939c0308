// The program's panel must have what the program needs, and its resource
// must read: a resource that lacks any of it, or that does not read, gives no
// window the user could not close or use, but one line saying why.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_file.h"
#include "ui_platform/backend.h"
#include "ui_platform/native_file.h"
#include "ui_platform/ui_platform.h"

namespace {

// Reads the resource beside the program afresh on each call, so an edit made for one case never
// reaches another. Binary mode keeps the bytes as on disk, since the edits and line counts below
// search for "\n" exactly. A file that does not open fails the running test and gives an empty
// string.
std::string programResource() {
    std::ifstream file(path_of(programDirectory() + kPathSeparator + "Durasum.uir"), std::ios::binary);
    EXPECT_TRUE(file.is_open());
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Takes out the first match of `line` with its newline, so `line` must run to the end of its line.
// A miss fails the test and leaves the text as it was. EXPECT is used because gtest's ASSERT can
// only return from a void function.
std::string without(std::string text, const std::string &line) {
    const std::size_t at = text.find(line + "\n");
    EXPECT_NE(at, std::string::npos) << line;
    return at == std::string::npos ? text : text.erase(at, line.size() + 1);
}

// Changes the first match only, so `from` must be unique or come first in the file. Where several
// controls share a setting, the cases pass two adjacent lines to pin the edit to one of them.
std::string replaced(std::string text, const std::string &from, const std::string &to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Where the program's resource says `text` (from 1), or its line after the
// last when `text` is empty, as ":LINE:COLUMN".
std::string placeOf(const std::string &text, int column) {
    // Positions are counted in the unedited resource. That holds for the edited one as long as the
    // edit adds or removes no line before the place asked for.
    const std::string resource = programResource();
    const std::size_t at = text.empty() ? resource.size() : resource.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    const auto line =
        std::count(resource.begin(), resource.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    // The column is the caller's to work out. In `title = 5` the value follows 8 characters, so it
    // is 9. In `a.a.a...` part n starts at column 2n - 1, so the 16th is at 31 and the dot leading
    // to a 17th is at 32.
    return ":" + std::to_string(line) + ":" + std::to_string(column);
}

// `what` may name several things, joined by commas, as the program reports all it misses in one
// line.
std::string lacking(const std::string &what) { return ": panel 1 lacks what the program needs: " + what; }

std::string repeated(const std::string &piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// How a refusal of the Korean texts ends, for a user of another language.
std::string unlessKorean() { return userInterfaceLanguage() == "ko" ? "" : " (the \"ko\" texts)"; }

struct RefusedCase {
    const char *name;
    // A function, not a string, so that the file is read and the edit made while the test runs,
    // and an EXPECT that fails inside it counts against that case.
    std::string (*resource)();
    // UI_ERR_INCOMPLETE where something the program needs is absent or has a blank caption;
    // UI_ERR_BAD_RESOURCE where the resource does not read or its panel could not be shown
    // properly.
    int error;
    std::string (*why)();  // after "durasum: " and the path
};

class RefusedResource : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedResource, GivesNoPanelAndOneLineSayingWhy) {
    const RefusedCase &refused = GetParam();
    const TempDir directory;
    // Each case writes to a directory of its own, which must last until the panel is loaded; the
    // path is also part of the expected message.
    const std::string path = directory.write("Durasum.uir", refused.resource());
    testing::internal::CaptureStderr();
    const int result = LoadPanel(0, path.c_str(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, refused.error);
    // The whole of stderr is compared, so a second line or a differently worded reason fails too.
    EXPECT_EQ(said, "durasum: " + path + refused.why() + "\n");
}

// Apart from OnlyThePanel, each resource is the program's own with one or two edits, so the
// refusal can be put down to the edit.
const RefusedCase kRefused[] = {
    {"NoPanelCallback", [] { return without(programResource(), "callback = \"PanelCB\""); },
     UI_ERR_INCOMPLETE, [] { return lacking("the panel callback \"PanelCB\""); }},
    {"PathControlIsAButton",
     [] {
         // The id is matched together with the kind, as `kind = "text"` alone could hit another
         // control.
         const std::string button =
             replaced(programResource(), "id = 2\nkind = \"text\"", "id = 2\nkind = \"button\"");
         return without(button, "read_only = true");  // the first, control 2's
     },
     UI_ERR_INCOMPLETE, [] { return lacking("text control 2"); }},
    {"NoResultControl", [] { return replaced(programResource(), "id = 7\n", "id = 8\n"); }, UI_ERR_INCOMPLETE,
     [] { return lacking("text control 7"); }},
    {"CalculateCallsNothing", [] { return without(programResource(), "callback = \"cmdCalcTime\""); },
     UI_ERR_INCOMPLETE, [] { return lacking("a button calling \"cmdCalcTime\""); }},
    {"OnlyThePanel",
     [] { return std::string("[panel.1]\ntitle = \"Durasum\"\nwidth = 100\nheight = 100\n"); },
     UI_ERR_INCOMPLETE,
     [] {
         // The order is part of what is checked: callback, text controls, buttons, then texts.
         // Controls 2 and 7 are reported as absent only, not also as lacking captions. A new need
         // of the program must be added here in its place.
         return lacking(
             "the panel callback \"PanelCB\", text control 2, text control 7, a button calling "
             "\"cmdSetBrowse\", "
             "a button calling \"cmdCalcTime\", a button calling \"cmdResetResult\", the text "
             "\"hours_too_large\", the text \"sum_too_large\", the text \"read_failed\", the text "
             "\"no_file_chosen\", the text \"no_such_file\", the text \"folder\", the text \"denied\", the "
             "text \"not_regular\", the text \"name_too_long\", the text \"earlier_readings_wait\", the text "
             "\"no_thread\", the text \"cannot_open\"");
     }},
    // Its Korean stays: a text of another name.
    {"NoTextForAThreadThatCannotStart",
     [] { return without(programResource(), "no_thread = \"Cannot read: no thread could be started\""); },
     UI_ERR_INCOMPLETE, [] { return lacking("the text \"no_thread\""); }},
    {"TitleNotAString", [] { return replaced(programResource(), "title = \"Durasum\"", "title = 5"); },
     UI_ERR_BAD_RESOURCE, [] { return placeOf("title = ", 9) + ": \"title\" must be a string"; }},
    // Deeper than the parser's recursion could go on a thread's stack, after
    // a whole panel.
    {"KeyNestedDeepAfterThePanel", [] { return programResource() + "a" + repeated(".a", 50000) + " = 1\n"; },
     UI_ERR_BAD_RESOURCE, [] { return placeOf("", 32) + ": a key of more than 16 parts"; }},
    // Windows that would show broken: each refusal names the control.
    {"ResetOnTopOfCalculate",
     [] { return replaced(programResource(), "left = 420\ntop = 89", "left = 330\ntop = 89"); },
     UI_ERR_BAD_RESOURCE,
     [] { return std::string(": control 5 (\"&Reset\") overlaps control 4 (\"&Calculate\")"); }},
    {"PathCaptionAboveThePanel", [] { return replaced(programResource(), "top = 28", "top = 0"); },
     UI_ERR_BAD_RESOURCE,
     [] {
         // The caption takes the 16 pixels above the control, so a top of 0 would put it at -16;
         // the unedited top of 28 puts it at 12.
         return std::string(
             ": control 2 (\"Data file\"): its caption, in the 16 pixels above the control, would stand "
             "outside "
             "the panel (top is 0, at least 16)");
     }},
    {"OneByOnePath",
     [] { return replaced(programResource(), "width = 400\nheight = 26", "width = 1\nheight = 1"); },
     UI_ERR_BAD_RESOURCE,
     [] {
         // "Data file" has 9 characters, 9 x 7 = 63, which exceeds the other minimum of 7 + 3 + 3
         // = 13. The height is 16 + 3 + 3 = 22.
         return std::string(
             ": control 2 (\"Data file\") is 1 x 1 pixels; at 96 DPI its text needs at least 63 x 22 (7 "
             "pixels a "
             "character of its caption, or one character and 3 either side; a 16-pixel line and 3 above and "
             "below)");
     }},
    {"OneByOneBrowse",
     [] { return replaced(programResource(), "width = 114\nheight = 28", "width = 1\nheight = 1"); },
     UI_ERR_BAD_RESOURCE,
     [] {
         // The & marking the mnemonic is not counted: "Browse..." is 9 characters, so 9 x 7 + 2 x
         // 8 = 79.
         return std::string(
             ": control 3 (\"&Browse...\") is 1 x 1 pixels; at 96 DPI its text needs at least 79 x 22 (7 "
             "pixels a "
             "character of its caption and 8 either side; a 16-pixel line and 3 above and below)");
     }},
    {"BellInACaption",
     [] {
         // The doubled backslash leaves the escape in the file as text; the control character
         // exists only once the resource is parsed.
         return replaced(programResource(), "caption = \"&Calculate\"", "caption = \"&Calc\\u0007ulate\"");
     },
     UI_ERR_BAD_RESOURCE,
     [] { return std::string(": control 4: its caption holds a control character (\\x07)"); }},
    {"LineFeedInAText",
     [] {
         return replaced(programResource(), "folder = \"Cannot read: it is a folder\"",
                         "folder = \"Cannot read:\\nit is a folder\"");
     },
     UI_ERR_BAD_RESOURCE,
     [] { return std::string(": the text \"folder\" holds a control character (\\x0a)"); }},
    {"EscapeInTheTitle",
     [] { return replaced(programResource(), "title = \"Durasum\"", "title = \"\\u001bDurasum\""); },
     UI_ERR_BAD_RESOURCE,
     [] { return std::string(": the panel's title holds a control character (\\x1b)"); }},
    {"LineSeparatorInACaption",
     [] { return replaced(programResource(), "caption = \"Data file\"", "caption = \"Data\\u2028file\""); },
     UI_ERR_BAD_RESOURCE,
     [] { return std::string(": control 2: its caption holds a line or paragraph separator (U+2028)"); }},
    {"RightToLeftOverrideInTheTitle",
     [] { return replaced(programResource(), "title = \"Durasum\"", "title = \"\\u202eDurasum\""); },
     UI_ERR_BAD_RESOURCE,
     [] { return std::string(": the panel's title holds a bidirectional control (U+202E)"); }},
    // A blank button, a field a screen reader names nothing.
    {"CalculateWithoutCaption",
     [] { return replaced(programResource(), "caption = \"&Calculate\"", "caption = \"\""); },
     UI_ERR_INCOMPLETE, [] { return lacking("a caption on control 4"); }},
    {"TotalCaptionOfSpaces",
     [] { return replaced(programResource(), "caption = \"Total (h:mm:ss)\"", "caption = \"  \""); },
     UI_ERR_INCOMPLETE, [] { return lacking("a caption on control 7"); }},
    // A fault in one translation is refused in every language: the same
    // installed file serves every user.
    {"BellOnlyInKorean",
     [] {
         return replaced(programResource(), "caption_ko = \"계산(&C)\"", "caption_ko = \"계\\u0007산(&C)\"");
     },
     UI_ERR_BAD_RESOURCE,
     [] { return ": control 4: its caption holds a control character (\\x07)" + unlessKorean(); }},
    {"OverrideOnlyInAKoreanText",
     [] {
         return replaced(programResource(), "folder_ko = \"읽을 수 없음: 폴더입니다\"",
                         "folder_ko = \"읽을 수 없음: \\u202E폴더입니다\"");
     },
     UI_ERR_BAD_RESOURCE,
     [] { return ": the text \"folder\" holds a bidirectional control (U+202E)" + unlessKorean(); }},
    {"TooWideOnlyInKorean",
     [] {
         return replaced(programResource(), "caption_ko = \"찾아보기(&B)...\"",
                         "caption_ko = \"찾아보기찾아보기(&B)\"");
     },
     UI_ERR_BAD_RESOURCE,
     [] {
         // Each Hangul syllable counts as two characters: 8 x 2 plus 3 for "(B)" is 19, and 19 x 7
         // + 16 = 149. The unedited caption comes to 14 characters and 114 pixels, exactly the
         // button's width, so it has no room to grow.
         return ": control 3 (\"찾아보기찾아보기(&B)\") is 114 x 28 pixels; at 96 DPI its text needs at "
                "least 149 x "
                "22 (7 pixels a character of its caption and 8 either side; a 16-pixel line and 3 above and "
                "below)" +
                unlessKorean();
     }},
    {"EmptyOnlyInKorean",
     [] { return replaced(programResource(), "caption_ko = \"지우기(&R)\"", "caption_ko = \"\""); },
     UI_ERR_INCOMPLETE, [] { return lacking("a caption on control 5") + unlessKorean(); }},
    // Larger than any screen the tests run on; refused rather than shrunk,
    // which would leave the controls too small for their texts.
    {"PanelLargerThanTheScreen",
     [] { return replaced(programResource(), "width = 546\nheight = 132", "width = 7680\nheight = 4320"); },
     UI_ERR_BAD_RESOURCE,
     [] {
         int width = 0;
         int height = 0;
         EXPECT_TRUE(screenWorkArea(width, height));
         // The case means something only on a screen narrower than the panel; the expected text is
         // built from the work area of the machine running the test.
         EXPECT_LT(width, 7680);
         return ": panel 1 is 7680 x 4320 pixels, larger than the screen's work area of " +
                std::to_string(width) + " x " + std::to_string(height);
     }},
};

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Each, RefusedResource, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<RefusedCase> &info) { return info.param.name; });

// The counterpart of the refusals: the unedited resource must load, which a handle of 0 or more
// shows.
TEST(ProgramResource, HasWhatTheProgramNeeds) {
    const int handle = LoadPanel(0, "Durasum.uir", 1);
    EXPECT_GE(handle, 0);
    DiscardPanel(handle);
}

}  // namespace
