// Control values: the bytes given are the bytes got and are shown by the
// display rule, a buffer too small is refused untouched, and a panel,
// control or attribute that is not there is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialog_title.h"
#include "panel_driver.h"
#include "recorder_panel.h"
#include "ui_platform/ui_platform.h"

namespace {

// Sets attributes of a panel's controls, then compares the bytes the program gets back with what
// the control shows and what screenReading reports. ShownValue runs each row of kShown first as a
// value and again as a placeholder; the plain ControlValue tests cover what is refused. googletest
// builds the fixture anew for each test, so no value carries over from one to the next.
class ControlValue : public testing::Test {
  protected:
    RecorderPanel panel_;
};

struct ShownCase {
    const char *name;
    const char *bytes;
    const char *shown;  // UTF-8
};

// WithParamInterface adds the row alone; TestWithParam would bring a second testing::Test base
// beside the fixture's.
class ShownValue : public ControlValue, public testing::WithParamInterface<ShownCase> {};

TEST_P(ShownValue, IsShownByTheDisplayRuleAndKeptExactly) {
    for (const int text : {kNameText, kShownText}) {
        ASSERT_EQ(SetCtrlAttribute(panel_.handle(), text, ATTR_CTRL_VAL, GetParam().bytes), 0);
        EXPECT_EQ(shownText(panel_.handle(), text), GetParam().shown) << "control " << text;
        // Shown and kept may differ: HangulIn949 shows 가, three bytes in UTF-8, yet the value must
        // still be B0 A1.
        EXPECT_EQ(panel_.value(text), GetParam().bytes) << "control " << text;
    }
}

// In the Latin-1 rows E9 could start a two-byte character of code page 949, but the byte after it
// completes none. Only E9 turns into U+FFFD (EF BF BD); the "/", "s" or "." that follows stays.
const ShownCase kShown[] = {
    {"Empty", "", ""},
    {"Total", "4:15:30", "4:15:30"},
    {"Utf8Path", "/home/\xED\x95\x9C/t.txt", "/home/한/t.txt"},
    {"Utf8WindowsPath", "C:\\\xED\x95\x9C\\t.txt", "C:\\한\\t.txt"},
    // C3 A9 is "é" in UTF-8 and another character in code page 949.
    {"Utf8BeforeCodePage949", "caf\xC3\xA9", "café"},
    {"DialogTitleIn949", kTitle949, kTitleUtf8},
    {"TitleStartIn949", "\xC6\xC4\xC0\xCF", "파일"},
    {"HangulIn949", "\xB0\xA1", "가"},
    {"Latin1IsNot949", "/srv/caf\xE9", "/srv/caf\xEF\xBF\xBD"},
    {"Latin1Path", "/srv/caf\xE9/r\xE9sum\xE9.txt", "/srv/caf\xEF\xBF\xBD/r\xEF\xBF\xBDsum\xEF\xBF\xBD.txt"},
};

// A placeholder is drawn by the display rule while the field is empty, and
// read out so as its description; the value, what is copied, stays empty.
TEST_P(ShownValue, AsAPlaceholderIsShownByTheDisplayRuleAndIsNoValue) {
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kShownText, ATTR_PLACEHOLDER_TEXT, GetParam().bytes), 0);
    EXPECT_EQ(shownPlaceholder(panel_.handle(), kShownText), GetParam().shown);
    EXPECT_EQ(screenReading(panel_.handle(), kShownText).description, GetParam().shown);
    EXPECT_EQ(screenReading(panel_.handle(), kShownText).value, "");
    EXPECT_EQ(shownText(panel_.handle(), kShownText), "");
    EXPECT_EQ(panel_.value(kShownText), "");
    // The call is given no size, so this must hold the longest row and its terminator.
    char placeholder[64];
    ASSERT_EQ(GetCtrlAttribute(panel_.handle(), kShownText, ATTR_PLACEHOLDER_TEXT, placeholder), 0);
    EXPECT_STREQ(placeholder, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Each, ShownValue, testing::ValuesIn(kShown),
                         [](const testing::TestParamInfo<ShownCase> &info) { return info.param.name; });

TEST_F(ControlValue, BufferTooSmallIsRefusedAndLeftUntouched) {
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kShownText, ATTR_CTRL_VAL, "4:15:30"), 0);
    // "4:15:30" is 7 bytes and needs 8 with its terminator, so 7 is the largest size that must
    // still fail.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(GetCtrlAttributeText(panel_.handle(), kShownText, ATTR_CTRL_VAL, buffer, size),
                  UI_ERR_TOO_LONG);
        // All 16 bytes are compared, so a partial copy or a lone terminator would show.
        EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '#')) << "size " << size;
    }
    char exact[8];
    EXPECT_EQ(GetCtrlAttribute(panel_.handle(), kShownText, ATTR_CTRL_VAL, exact), 0);
    EXPECT_STREQ(exact, "4:15:30");
}

TEST_F(ControlValue, BadPanelControlOrAttributeIsRefused) {
    struct Target {
        int panel;
        int control;
        int attribute;
    };
    const int handle = panel_.handle();
    // Each target is wrong in one respect: the panel, the control, or an attribute the control
    // does not take. ATTR_CTRL_VAL + 1 serves only while no attribute of a text control has that
    // number.
    for (const Target target :
         {Target{handle + 1, kNameText, ATTR_CTRL_VAL}, Target{-1, kNameText, ATTR_CTRL_VAL},
          Target{handle, 99, ATTR_CTRL_VAL}, Target{handle, kGoButton, ATTR_CTRL_VAL},
          Target{handle, kNameText, ATTR_CTRL_VAL + 1}, Target{handle, kGoButton, ATTR_PLACEHOLDER_TEXT}}) {
        char value[16] = "untouched";
        EXPECT_EQ(SetCtrlAttribute(target.panel, target.control, target.attribute, "x"), UI_ERR_BAD_ARGUMENT);
        EXPECT_EQ(GetCtrlAttribute(target.panel, target.control, target.attribute, value),
                  UI_ERR_BAD_ARGUMENT);
        EXPECT_STREQ(value, "untouched");
    }
    // The refused calls above must not have changed the real controls either.
    EXPECT_EQ(panel_.value(kNameText), "");
    EXPECT_EQ(shownText(panel_.handle(), kNameText), "");
    EXPECT_EQ(shownText(panel_.handle(), kGoButton), "&Go");
}

}  // namespace
