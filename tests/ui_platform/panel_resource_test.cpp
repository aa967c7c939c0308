// Reading panel resources: what is read from a good one, and where and why a
// bad one is refused.
#include "ui_platform/panel_resource.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <iterator>
#include <string>

#include "recorder_resource.h"
#include "support/temp_file.h"
#include "ui_platform/panel_file.h"

namespace {

// Lines 1 to 4; controls start at line 5.
const std::string kPanelHead = "[panel.1]\ntitle = \"T\"\nwidth = 100\nheight = 50\n";

// Eight lines from the [[panel.1.control]] header, then `extra`.
std::string replaced(std::string text, const std::string &from, const std::string &to) {
    // Only the first match is changed, so in a control "top = 0" becomes "top = 32767" and the
    // rest stays. The text looked for must occur: replace() throws std::out_of_range when find()
    // returns npos.
    return text.replace(text.find(from), from.size(), to);
}

std::string control(int id, const std::string &kind, const std::string &extra = "",
                    const std::string &caption = "C") {
    return "[[panel.1.control]]\nid = " + std::to_string(id) + "\nkind = \"" + kind + "\"\ncaption = \"" +
           caption + "\"\nleft = 0\ntop = 0\nwidth = 10\nheight = 10\n" + extra;
}

std::string repeated(const std::string &piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

std::string manyControls(int count) {
    std::string text = kPanelHead;
    for (int id = 1; id <= count; ++id) text += control(id, "text");
    return text;
}

// gtest builds a new fixture for each test, so no panel or message is carried over from one to the
// next.
class ResourceFile : public testing::Test {
  protected:
    // Passes no language, so readPanelResource takes its default; a test that needs a language
    // calls it directly.
    ResourceStatus read(const std::string &text, int panelId = 1) {
        return readPanelResource(text, path_, panelId, panel_, message_);
    }

    const std::string path_ = "/resources/panel.uir";
    PanelResource panel_{};
    std::string message_;
};

struct MalformedCase {
    // Becomes part of the gtest name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    std::string text;
    int panelId;
    std::string where;  // the message after the path
};

class MalformedResource : public ResourceFile, public testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedResource, IsRefusedSayingWhereAndWhat) {
    const MalformedCase &bad = GetParam();
    EXPECT_EQ(read(bad.text, bad.panelId), ResourceStatus::malformed);
    // The whole message is compared, so a changed word, line or column fails the case as a wrong
    // status does.
    EXPECT_EQ(message_, path_ + bad.where);
}

// Positions are line:column, counted from 1. A bad value is reported where the value starts (width
// = "wide" at column 9), an unknown key where the key starts, a missing key at its table's header.
// Bounds shrink with the position: top = 45 in a panel 50 high leaves 5, so height 6 is refused.
// Nesting is reported at the first sign over the limit: in a.a.a the sixteenth dot is at column
// 32. The strings are built at start-up in declaration order, so kPanelHead must stay above this
// table.
const MalformedCase kMalformed[] = {
    {"PanelMissing", "title = \"T\"\n", 1, ": panel 1 is not in the file"},
    {"OtherPanelOnly", kPanelHead, 2, ": panel 2 is not in the file"},
    {"PanelNotATable", "panel = 3\n", 1, ":1:9: \"panel\" must be a table of [panel.N] tables"},
    {"TitleMissing", "[panel.1]\nwidth = 100\nheight = 50\n", 1, ":1:1: missing key \"title\""},
    {"WidthNotInteger", "[panel.1]\ntitle = \"T\"\nwidth = \"wide\"\nheight = 50\n", 1,
     ":3:9: \"width\" must be an integer"},
    {"WidthZero", "[panel.1]\ntitle = \"T\"\nwidth = 0\nheight = 50\n", 1,
     ":3:9: \"width\" must be from 1 to 7680"},
    {"WiderThanAScreen", "[panel.1]\ntitle = \"T\"\nwidth = 32767\nheight = 50\n", 1,
     ":3:9: \"width\" must be from 1 to 7680"},
    {"HigherThanAScreen", "[panel.1]\ntitle = \"T\"\nwidth = 100\nheight = 32767\n", 1,
     ":4:10: \"height\" must be from 1 to 4320"},
    {"ControlRightOfThePanel", kPanelHead + replaced(control(1, "text"), "left = 0", "left = 100"), 1,
     ":9:8: \"left\" must be from 0 to 99 to lie inside the panel"},
    {"ControlPastTheRightEdge", kPanelHead + replaced(control(1, "text"), "width = 10", "width = 101"), 1,
     ":11:9: \"width\" must be from 1 to 100 to lie inside the panel"},
    {"ControlBelowThePanel", kPanelHead + replaced(control(1, "text"), "top = 0", "top = 32767"), 1,
     ":10:7: \"top\" must be from 0 to 49 to lie inside the panel"},
    {"ControlPastTheBottomEdge",
     kPanelHead + replaced(replaced(control(1, "text"), "top = 0", "top = 45"), "height = 10", "height = 6"),
     1, ":12:10: \"height\" must be from 1 to 5 to lie inside the panel"},
    {"TitleTooLong", "[panel.1]\ntitle = \"" + std::string(128, 't') + "\"\nwidth = 100\nheight = 50\n", 1,
     ":2:9: \"title\" is too long (128 bytes, at most 127)"},
    {"UnknownPanelKey", kPanelHead + "calback = \"PanelCB\"\n", 1, ":5:1: unknown key \"calback\""},
    {"CallbackNotString", kPanelHead + "callback = 3\n", 1, ":5:12: \"callback\" must be a string"},
    {"ControlsNotTables", kPanelHead + "control = 3\n", 1,
     ":5:11: \"control\" must be a list of [[panel.N.control]] tables"},
    {"UnknownKind", kPanelHead + control(1, "slider"), 1,
     ":7:8: unknown kind \"slider\" (a control is \"text\" or \"button\")"},
    {"IdZero", kPanelHead + control(0, "text"), 1, ":6:6: \"id\" must be from 1 to 2147483647"},
    {"DuplicateId", kPanelHead + control(1, "text") + control(1, "button"), 1,
     ":14:6: duplicate control id 1"},
    {"CaptionTooLong", kPanelHead + control(1, "text", "", std::string(64, 'c')), 1,
     ":8:11: \"caption\" is too long (64 bytes, at most 63)"},
    {"CaptionHoldsNul", kPanelHead + control(1, "text", "", "a\\u0000b"), 1,
     ":8:11: \"caption\" must not hold a NUL"},
    {"CaptionMissing", kPanelHead + "[[panel.1.control]]\nid = 1\nkind = \"text\"\nleft = 0\ntop = 0\n", 1,
     ":5:1: missing key \"caption\""},
    {"ReadOnlyNotBoolean", kPanelHead + control(1, "text", "read_only = 1\n"), 1,
     ":13:13: \"read_only\" must be true or false"},
    {"ReadOnlyButton", kPanelHead + control(1, "button", "read_only = true\n"), 1,
     ":13:13: read_only applies only to text controls"},
    {"DefaultText", kPanelHead + control(1, "text", "default = true\n"), 1,
     ":13:11: only a button can be the default"},
    {"SecondDefault",
     kPanelHead + control(1, "button", "default = true\n") + control(2, "button", "default = true\n"), 1,
     ":22:11: a second default button (control 1 is the first)"},
    {"UnknownControlKey", kPanelHead + control(1, "text", "colour = \"red\"\n"), 1,
     ":13:1: unknown key \"colour\""},
    // Another language's caption is checked as the caption is, whichever
    // language the window is shown in; only ISO 639 codes name one.
    {"TranslationTooLong", kPanelHead + control(1, "text", "caption_ko = \"" + std::string(64, 'c') + "\"\n"),
     1, ":13:14: \"caption_ko\" is too long (64 bytes, at most 63)"},
    {"TranslationNotString", kPanelHead + control(1, "text", "caption_ko = 1\n"), 1,
     ":13:14: \"caption_ko\" must be a string"},
    {"TitleTranslationHoldsNul", kPanelHead + "title_ko = \"a\\u0000b\"\n", 1,
     ":5:12: \"title_ko\" must not hold a NUL"},
    {"LanguageOfOneLetter", kPanelHead + control(1, "text", "caption_k = \"C\"\n"), 1,
     ":13:1: unknown key \"caption_k\""},
    {"LanguageInCapitals", kPanelHead + control(1, "text", "caption_KO = \"C\"\n"), 1,
     ":13:1: unknown key \"caption_KO\""},
    {"LanguageAndCountry", kPanelHead + control(1, "text", "caption_ko_kr = \"C\"\n"), 1,
     ":13:1: unknown key \"caption_ko_kr\""},
    {"TitleLanguageOnAControl", kPanelHead + control(1, "text", "title_ko = \"C\"\n"), 1,
     ":13:1: unknown key \"title_ko\""},
    {"CaptionLanguageOnThePanel", kPanelHead + "caption_ko = \"C\"\n", 1, ":5:1: unknown key \"caption_ko\""},
    {"SeventeenControls", manyControls(17), 1, ":133:1: more than 16 controls"},
    // The panel's texts: one table of names, each a string.
    {"TextsNotATable", kPanelHead + "texts = \"why\"\n", 1, ":5:9: \"texts\" must be a table of named texts"},
    {"TextNotAString", kPanelHead + "[panel.1.texts]\nwhy = 1\n", 1, ":6:7: \"why\" must be a string"},
    {"TextNameInCapitals", kPanelHead + "[panel.1.texts]\nWhy = \"W\"\n", 1,
     ":6:1: a text's name is small letters, digits and _, at most 31 bytes"},
    {"TextTooLong", kPanelHead + "[panel.1.texts]\nwhy = \"" + std::string(192, 'w') + "\"\n", 1,
     ":6:7: \"why\" is too long (192 bytes, at most 191)"},
    {"TranslatedTextTooLong",
     kPanelHead + "[panel.1.texts]\nwhy = \"W\"\nwhy_ko = \"" + std::string(192, 'w') + "\"\n", 1,
     ":7:10: \"why_ko\" is too long (192 bytes, at most 191)"},
    // Nesting is refused before the TOML parser sees it: 17 parts, 17
    // brackets. Each case follows a whole panel.
    {"DeepDottedKey", kPanelHead + "a" + repeated(".a", 50000) + " = 1\n", 1,
     ":5:32: a key of more than 16 parts"},
    {"DeepTableHeader", kPanelHead + "[a" + repeated(".a", 50000) + "]\n", 1,
     ":5:33: a key of more than 16 parts"},
    {"DeepQuotedKeys", kPanelHead + "'a'" + repeated(".\"a\"", 16) + " = 1\n", 1,
     ":5:64: a key of more than 16 parts"},
    {"DeepArrays", kPanelHead + "a = " + repeated("[", 50000) + "\n", 1,
     ":5:21: nested deeper than 16 arrays and tables"},
    {"DeepInlineTables", kPanelHead + "a = " + repeated("{b = ", 17) + "\n", 1,
     ":5:85: nested deeper than 16 arrays and tables"},
    // Control characters the message quotes are escaped.
    {"RawNewlineQuoted", "[panel.1]\ntitle = tru\nwidth = 1\n", 1,
     ":2:12: Error while parsing boolean: expected 'true', saw 'tru\\n'"},
    {"EscapedControlsInAKey", kPanelHead + "\"a\\nb\\u0001\\u007f\\tc\" = 1\n", 1,
     ":5:1: unknown key \"a\\nb\\x01\\x7f\\tc\""},
};

INSTANTIATE_TEST_SUITE_P(Each, MalformedResource, testing::ValuesIn(kMalformed),
                         [](const testing::TestParamInfo<MalformedCase> &info) { return info.param.name; });

// Dots, brackets and braces inside strings and comments nest nothing.
TEST_F(ResourceFile, DotsAndBracketsInStringsAndCommentsAreNotNesting) {
    // Twenty of each sign is over the limit of 16, so a single string or comment counted as
    // nesting would be refused for its depth. Comments and all four kinds of TOML string are
    // tried, and the escaped quote in the title must not end it early.
    const std::string dots = repeated(".[{", 20);
    ASSERT_EQ(
        read("# " + dots + "\n[panel.1] # " + dots + "\ntitle = \"" + dots + "\\\"" + dots +
             "\"\nwidth = 100\nheight = 50\ncallback = '" + dots + "'\n" + control(1, "text", "", dots) +
             "notes = \"\"\"" + dots + "\n" + dots + "\"\"\"\n" + "literal = '''" + dots + "'''\n"),
        ResourceStatus::malformed);
    EXPECT_EQ(message_, path_ + ":17:1: unknown key \"literal\"");
    // The title is set although the read failed, so a refused read can leave the panel partly
    // filled. Its 60 + 1 + 60 = 121 bytes stay within the 127 allowed.
    EXPECT_EQ(std::string(panel_.title), dots + "\"" + dots);
}

TEST_F(ResourceFile, TheDeepestNestingAllowedIsRead) {
    // One k and fifteen .k make 16 parts, and the value is 16 arrays deep: each is at its limit,
    // and the two are not added together. Only the unknown key is then refused.
    const std::string key = "k" + repeated(".k", 15);
    ASSERT_EQ(read(kPanelHead + key + " = " + repeated("[", 16) + repeated("]", 16) + "\n"),
              ResourceStatus::malformed);
    EXPECT_EQ(message_, path_ + ":5:1: unknown key \"k\"");
}

TEST_F(ResourceFile, SyntaxErrorIsRefusedAtItsLine) {
    EXPECT_EQ(read("[panel.1]\ntitle = \"T\nwidth = 100\n"), ResourceStatus::malformed);
    // Only the path and the line of the open quote are checked, not the parser's wording. rfind
    // with position 0 looks at the start alone, which makes it a prefix test.
    EXPECT_EQ(message_.rfind(path_ + ":2:", 0), 0u) << message_;
}

TEST_F(ResourceFile, EveryFieldIsRead) {
    ASSERT_EQ(read(kRecorderResource), ResourceStatus::ok) << message_;
    EXPECT_STREQ(panel_.title, "Recorder");
    EXPECT_EQ(panel_.width, 320);
    EXPECT_EQ(panel_.height, 160);
    EXPECT_STREQ(panel_.callback, "recordPanel");
    // The place is that of the value, not the key: callback and " = " take 11 columns, so the
    // quoted name starts at column 12.
    EXPECT_EQ(panel_.callbackPlace.line, 5);
    EXPECT_EQ(panel_.callbackPlace.column, 12);
    ASSERT_EQ(panel_.controlCount, 4u);
    const ControlResource &name = panel_.controls[0];
    EXPECT_EQ(name.id, kNameText);
    EXPECT_EQ(name.kind, ControlKind::text);
    EXPECT_STREQ(name.caption, "&Name");
    // The extra brackets keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::array{name.left, name.top, name.width, name.height}), (std::array{10, 30, 200, 24}));
    EXPECT_STREQ(name.callback, "recordControl");
    EXPECT_FALSE(name.readOnly);
    EXPECT_FALSE(name.isDefault);
    const ControlResource &shown = panel_.controls[1];
    EXPECT_TRUE(shown.readOnly);
    EXPECT_STREQ(shown.callback, "");
    const ControlResource &go = panel_.controls[2];
    EXPECT_EQ(go.kind, ControlKind::button);
    EXPECT_TRUE(go.isDefault);
    EXPECT_FALSE(panel_.controls[3].isDefault);
}

TEST_F(ResourceFile, LongestTextsFit) {
    // The sizes count the closing NUL, so the longest text is one byte less. The refused side of
    // these limits, 128 and 64 bytes, is in the table of malformed cases.
    const std::string title(kTitleSize - 1, 't');
    const std::string caption(kCaptionSize - 1, 'c');
    ASSERT_EQ(read("[panel.1]\ntitle = \"" + title + "\"\nwidth = 10\nheight = 10\n" +
                   control(1, "text", "", caption)),
              ResourceStatus::ok)
        << message_;
    EXPECT_EQ(panel_.title, title);
    EXPECT_EQ(panel_.controls[0].caption, caption);
}

TEST_F(ResourceFile, SixteenControlsFit) {
    // The accepted side of the limit that SeventeenControls goes over. Controls keep the file's
    // order, so the last, at index 15, has id 16.
    ASSERT_EQ(read(manyControls(16)), ResourceStatus::ok) << message_;
    EXPECT_EQ(panel_.controlCount, 16u);
    EXPECT_EQ(panel_.controls[15].id, 16);
}

TEST(ResourceText, IsReadByteForByte) {
    const TempDir directory;
    // CR LF, the old end-of-file byte 0x1A and a NUL, which a text-mode read
    // would change or stop at.
    const char kBytes[] = "a\r\nb\x1A\0c\n";
    // The length is given because a string made from the pointer alone would stop at the inner
    // NUL. The - 1 drops just the literal's own closing NUL, which leaves 8 bytes.
    const std::string bytes(kBytes, sizeof kBytes - 1);
    const std::string path = directory.write("panel.uir", bytes);
    // Not empty at first, so a read that added to the string instead of replacing it would fail.
    std::string text = "earlier";
    std::string message;
    ASSERT_EQ(readResourceFile(path, text, message), ResourceStatus::ok) << message;
    EXPECT_EQ(text, bytes);
}

TEST(ResourceText, LargestFileIsReadAndOneByteMoreRefused) {
    const TempDir directory;
    const std::string resource = manyControls(1);
    // A TOML comment pads a valid resource to exactly kMaxResourceBytes, so that it still parses
    // below; the - 2 leaves room for the # and the last newline.
    const std::string largest =
        resource + "#" + std::string(kMaxResourceBytes - resource.size() - 2, 'x') + "\n";
    std::string text;
    std::string message;
    const std::string path = directory.write("panel.uir", largest);
    ASSERT_EQ(readResourceFile(path, text, message), ResourceStatus::ok) << message;
    EXPECT_EQ(text, largest);
    PanelResource panel{};
    EXPECT_EQ(readPanelResource(text, path, 1, panel, message), ResourceStatus::ok) << message;
    // Written under the same name, so path still names it, now with 262145 bytes.
    directory.write("panel.uir", largest + "x");
    EXPECT_EQ(readResourceFile(path, text, message), ResourceStatus::malformed);
    EXPECT_EQ(message, path + ": larger than 262144 bytes, the most a panel resource may be");
}

TEST(ResourceText, MissingFileIsMissingNotMalformed) {
    const TempDir directory;
    // This name is never written in the new directory, so the open fails for want of a file. The
    // message ends with the system's own text for that error.
    const std::string absent = utf8_of(directory.path() / "absent.uir");
    std::string text;
    std::string message;
    EXPECT_EQ(readResourceFile(absent, text, message), ResourceStatus::missing);
    EXPECT_EQ(message, absent + ": cannot read: No such file or directory");
}

// What is shown in one language. The three texts are listed apart because the choice is made key
// by key, not once for the whole resource.
struct LanguageCase {
    const char *language;
    const char *title;
    const char *caption;
    const char *text;  // the panel's text "why"
};

class TranslatedTexts : public ResourceFile, public testing::WithParamInterface<LanguageCase> {};

// The user's language where the resource gives it, else the plain key's.
TEST_P(TranslatedTexts, AreTakenInTheUsersLanguage) {
    // The caption has no German, other has no translation, and why_de stands before why, so
    // neither a gap nor the order of keys may matter. The hex escapes are UTF-8 bytes; an escape
    // runs on through any hex digit, so what follows one must not be a digit or a letter from a to
    // f.
    const std::string text =
        "[panel.1]\ntitle = \"Total\"\ntitle_ko = \"\xED\x95\xA9\xEA\xB3\x84\"\n"
        "title_de = \"Summe\"\nwidth = 100\nheight = 50\n" +
        control(1, "button", "caption_ko = \"\xEA\xB3\x84\xEC\x82\xB0(&C)\"\n", "&Calculate") +
        "[panel.1.texts]\nwhy_de = \"Weg\"\nwhy = \"Gone\"\nwhy_ko = \"\xEC\x97\x86\xEC\x9D\x8C\"\nother = "
        "\"O\"\n";
    ASSERT_EQ(readPanelResource(text, path_, 1, panel_, message_, GetParam().language), ResourceStatus::ok)
        << message_;
    EXPECT_STREQ(panel_.title, GetParam().title);
    EXPECT_STREQ(panel_.controls[0].caption, GetParam().caption);
    // Two texts, each by its name; translations are no texts of their own.
    ASSERT_EQ(panel_.textCount, 2u);
    // Looks a text up by name, so the test does not depend on the order of texts. A name not found
    // gives (none), which fails the comparison with a readable value.
    const auto textOf = [this](const char *name) -> std::string {
        for (std::size_t i = 0; i < panel_.textCount; ++i) {
            if (std::strcmp(panel_.texts[i].name, name) == 0) return panel_.texts[i].text;
        }
        return "(none)";
    };
    EXPECT_EQ(textOf("why"), GetParam().text);
    EXPECT_EQ(textOf("other"), "O");
}

// The resource has no keys for en and fr, which get the plain ones, while ko has all three. For de
// there is a title and a text but no caption, so Summe and Weg come with the plain &Calculate.
const LanguageCase kLanguages[] = {
    {"", "Total", "&Calculate", "Gone"},
    {"en", "Total", "&Calculate", "Gone"},
    {"ko", "\xED\x95\xA9\xEA\xB3\x84", "\xEA\xB3\x84\xEC\x82\xB0(&C)", "\xEC\x97\x86\xEC\x9D\x8C"},
    {"de", "Summe", "&Calculate", "Weg"},
    {"fr", "Total", "&Calculate", "Gone"},
};

INSTANTIATE_TEST_SUITE_P(Each, TranslatedTexts, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageCase> &info) {
                             // gtest does not accept an empty test name, so a case without a
                             // language code is called none.
                             return std::string(*info.param.language == '\0' ? "none" : info.param.language);
                         });

// Runs the program's own resource through both steps, file to text and text to panel. Its ids,
// callbacks and flags are repeated here, so a change to that file has to be matched in this test.
TEST(ProgramResource, IsReadAsThePanelItDescribes) {
    PanelResource panel{};
    std::string text;
    std::string message;
    ASSERT_EQ(readResourceFile(DURASUM_RESOURCE, text, message), ResourceStatus::ok) << message;
    ASSERT_EQ(readPanelResource(text, DURASUM_RESOURCE, 1, panel, message), ResourceStatus::ok) << message;
    EXPECT_STREQ(panel.title, "Durasum");
    EXPECT_STREQ(panel.callback, "PanelCB");
    // Has to be fatal: the loop below runs to controlCount, and more than five would read past the
    // end of ids.
    ASSERT_EQ(panel.controlCount, 5u);
    // In the order the keyboard focus takes: path, Browse, Calculate, Reset, total.
    const int ids[] = {2, 3, 4, 5, 7};
    for (std::size_t i = 0; i < panel.controlCount; ++i) EXPECT_EQ(panel.controls[i].id, ids[i]);
    EXPECT_TRUE(panel.controls[0].readOnly);
    EXPECT_TRUE(panel.controls[4].readOnly);
    EXPECT_TRUE(panel.controls[2].isDefault);
    EXPECT_STREQ(panel.controls[2].callback, "cmdCalcTime");
}

// The letter after & (the mnemonic, Alt and that letter) of each caption.
char mnemonicOf(const char *caption) {
    // A caption without & gives NUL, so two captions with no mnemonic count as equal. &Calculate
    // gives C, and so does a translation that ends in (&C).
    const char *amp = std::strchr(caption, '&');
    return amp == nullptr ? '\0' : amp[1];
}

TEST(ProgramResource, SpeaksEnglishAndKoreanWithTheSameMnemonics) {
    std::string text;
    std::string message;
    ASSERT_EQ(readResourceFile(DURASUM_RESOURCE, text, message), ResourceStatus::ok) << message;
    // One text is read twice, so a difference between the two panels comes from the language
    // alone.
    PanelResource english{};
    PanelResource korean{};
    ASSERT_EQ(readPanelResource(text, DURASUM_RESOURCE, 1, english, message, "en"), ResourceStatus::ok);
    ASSERT_EQ(readPanelResource(text, DURASUM_RESOURCE, 1, korean, message, "ko"), ResourceStatus::ok);
    const char *const captions[][2] = {
        {"Data file", "\xEB\x8D\xB0\xEC\x9D\xB4\xED\x84\xB0 \xED\x8C\x8C\xEC\x9D\xBC"},
        {"&Browse...", "\xEC\xB0\xBE\xEC\x95\x84\xEB\xB3\xB4\xEA\xB8\xB0(&B)..."},
        {"&Calculate", "\xEA\xB3\x84\xEC\x82\xB0(&C)"},
        {"&Reset", "\xEC\xA7\x80\xEC\x9A\xB0\xEA\xB8\xB0(&R)"},
        {"Total (h:mm:ss)", "\xED\x95\xA9\xEA\xB3\x84 (h:mm:ss)"},
    };
    // Fatal because the loop indexes captions by control; the rows have to follow the order of the
    // controls in the file.
    ASSERT_EQ(korean.controlCount, std::size(captions));
    for (std::size_t i = 0; i < korean.controlCount; ++i) {
        EXPECT_STREQ(english.controls[i].caption, captions[i][0]);
        EXPECT_STREQ(korean.controls[i].caption, captions[i][1]);
        EXPECT_EQ(mnemonicOf(korean.controls[i].caption), mnemonicOf(english.controls[i].caption))
            << english.controls[i].caption;
    }
    // The program's name, in every language.
    EXPECT_STREQ(korean.title, "Durasum");
}

}  // namespace
