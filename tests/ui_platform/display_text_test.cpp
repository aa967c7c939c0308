// The text rule: valid UTF-8 is shown as UTF-8, anything else as code page
// 949; the bytes themselves are kept exactly.
#include "ui_platform/display_text.h"

#include <gtest/gtest.h>

#include <string>

#include "recorder_panel.h"
#include "ui_platform/qt/cp949.h"
#include "ui_platform/qt/display_string.h"
#include "ui_platform/ui_platform.h"

namespace {

// "파일을 선택하세요." in code page 949, as the program titles its file dialog.
const char kTitle949[] = "\xC6\xC4\xC0\xCF\xC0\xBB\x20\xBC\xB1\xC5\xC3\xC7\xCF\xBC\xBC\xBF\xE4\x2E";
const QString kTitle = QString::fromUtf8("파일을 선택하세요.");

struct Utf8Case {
    const char *name;
    std::string bytes;
    bool valid;
};

class Utf8Validity : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validity, IsJudgedStrictly) { EXPECT_EQ(isValidUtf8(GetParam().bytes), GetParam().valid); }

const Utf8Case kUtf8[] = {
    {"Empty", "", true},
    {"Ascii", "1:30:00 total", true},
    {"TwoBytes", "caf\xC3\xA9", true},
    {"ThreeBytesHangul", "\xED\x95\x9C", true},
    {"LastBeforeSurrogates", "\xED\x9F\xBF", true},
    {"FirstAfterSurrogates", "\xEE\x80\x80", true},
    {"LargestCodePoint", "\xF4\x8F\xBF\xBF", true},
    {"OverlongSlash", "\xC0\xAF", false},
    {"OverlongThreeBytes", "\xE0\x80\xAF", false},
    {"OverlongFourBytes", "\xF0\x80\x80\xAF", false},
    {"HighSurrogate", "\xED\xA0\x80", false},
    {"LowSurrogate", "\xED\xBF\xBF", false},
    {"AboveLargest", "\xF4\x90\x80\x80", false},
    {"LeadF5", "\xF5\x80\x80\x80", false},
    {"StrayContinuation", "a\x80", false},
    {"CutShortAtEnd", "\xE2\x82", false},
    {"ContinuationMissing", "\xC3\x41", false},
    {"ByteFF", "\xFF", false},
    {"Latin1", "caf\xE9", false},
    {"CodePage949Title", kTitle949, false},
};

INSTANTIATE_TEST_SUITE_P(Each, Utf8Validity, testing::ValuesIn(kUtf8),
                         [](const testing::TestParamInfo<Utf8Case> &info) { return info.param.name; });

struct Cp949Case {
    const char *name;
    QByteArray bytes;
    QString text;
};

class Cp949Decoding : public testing::TestWithParam<Cp949Case> {};

TEST_P(Cp949Decoding, GivesWindowsCodePage949Text) {
    EXPECT_EQ(decodeCp949(GetParam().bytes), GetParam().text);
}

const Cp949Case kCp949[] = {
    {"DialogTitle", kTitle949, kTitle},
    // Not in EUC-KR: only the extended table of code page 949 has it.
    {"ExtendedHangul", "\x8C\x63", QString::fromUtf8("똠")},
    {"Ascii", "C:\\data.txt", QStringLiteral("C:\\data.txt")},
    {"BadByteThenMore",
     "A\xFF"
     "B",
     QString("A") + QChar::ReplacementCharacter + "B"},
    {"LeadAtEnd", "caf\xE9", QString("caf") + QChar::ReplacementCharacter},
    {"LeadWithoutTrail", "\xB0\x0A", QString(QChar::ReplacementCharacter) + "\n"},
};

INSTANTIATE_TEST_SUITE_P(Each, Cp949Decoding, testing::ValuesIn(kCp949),
                         [](const testing::TestParamInfo<Cp949Case> &info) { return info.param.name; });

TEST(DisplayString, PrefersUtf8AndFallsBackToCodePage949) {
    // C3 A9 is "é" in UTF-8 and another character in code page 949.
    EXPECT_EQ(displayString("caf\xC3\xA9"), QString::fromUtf8("café"));
    EXPECT_EQ(displayString(kTitle949), kTitle);
}

class ShownValue : public testing::Test {
  protected:
    RecorderPanel panel_;
};

TEST_F(ShownValue, NonUtf8BytesRoundTripAndShowAsCodePage949) {
    const std::string latin1Path = "/srv/caf\xE9/r\xE9sum\xE9.txt";
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kShownText, ATTR_CTRL_VAL, latin1Path.c_str()), 0);
    EXPECT_EQ(panel_.value(kShownText), latin1Path);
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kShownText, ATTR_CTRL_VAL, kTitle949), 0);
    EXPECT_EQ(panel_.text(kShownText)->text(), kTitle);
    EXPECT_EQ(panel_.value(kShownText), kTitle949);
}

TEST_F(ShownValue, Utf8IsShownAsUtf8) {
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kShownText, ATTR_CTRL_VAL, "/home/\xED\x95\x9C"), 0);
    EXPECT_EQ(panel_.text(kShownText)->text(), QString::fromUtf8("/home/한"));
}

}  // namespace
