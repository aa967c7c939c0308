// The text rule: valid UTF-8 is shown as UTF-8, anything else as code page
// 949, through each backend's own table; the bytes themselves are kept
// exactly (ctrl_value_test.cpp shows them in controls).
#include "ui_platform/display_text.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog_title.h"
#include "panel_driver.h"

namespace {

// Tries the two halves of the text rule apart from any control: isValidUtf8, which decides how
// bytes are read, and decodedCp949, which converts those that are not UTF-8. Each half has its own
// table of rows and its own parameterized suite. CodePage949Title and DialogTitle take the same
// bytes through both: first refused as UTF-8, then decoded.
struct Utf8Case {
    const char *name;
    std::string bytes;
    bool valid;
};

class Utf8Validity : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validity, IsJudgedStrictly) { EXPECT_EQ(isValidUtf8(GetParam().bytes), GetParam().valid); }

// Rows stand on both sides of each limit: ED 9F BF is U+D7FF and valid, ED A0 80 would be the
// surrogate U+D800; F4 8F BF BF is U+10FFFF, F4 90 80 80 one past it. C0 AF spells "/" in two
// bytes where one is enough.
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
    std::string bytes;
    std::string text;  // UTF-8
};

class Cp949Decoding : public testing::TestWithParam<Cp949Case> {};

TEST_P(Cp949Decoding, GivesWindowsCodePage949Text) {
    EXPECT_EQ(decodedCp949(GetParam().bytes), GetParam().text);
}

// A bad byte costs only itself: after B0 the newline is no trail byte, so B0 becomes U+FFFD and
// the newline is kept. "A\xFF" and "B" are separate literals because B is a hex digit and would
// join the escape.
const Cp949Case kCp949[] = {
    {"DialogTitle", kTitle949, kTitleUtf8},
    // Not in EUC-KR: only the extended table of code page 949 has it.
    {"ExtendedHangul", "\x8C\x63", "똠"},
    {"Ascii", "C:\\data.txt", "C:\\data.txt"},
    {"BadByteThenMore",
     "A\xFF"
     "B",
     "A\xEF\xBF\xBD"
     "B"},
    {"LeadAtEnd", "caf\xE9", "caf\xEF\xBF\xBD"},
    {"LeadWithoutTrail", "\xB0\x0A", "\xEF\xBF\xBD\n"},
};

INSTANTIATE_TEST_SUITE_P(Each, Cp949Decoding, testing::ValuesIn(kCp949),
                         [](const testing::TestParamInfo<Cp949Case> &info) { return info.param.name; });

}  // namespace
