// Code page 949 through the system's table: the program's Korean texts on
// any system, and a bad byte costing only itself.
#include "ui_platform/win32/cp949.h"

#include <gtest/gtest.h>

#include "ui_platform/win32/display_string.h"

namespace {

struct Cp949Case {
    const char *name;
    std::string bytes;
    std::wstring text;
};

class Cp949Decoding : public testing::TestWithParam<Cp949Case> {};

TEST_P(Cp949Decoding, GivesWindowsCodePage949Text) {
    EXPECT_EQ(decodeCp949(GetParam().bytes), GetParam().text);
}

const Cp949Case kCp949[] = {
    {"DialogTitle", "\xC6\xC4\xC0\xCF\xC0\xBB\x20\xBC\xB1\xC5\xC3\xC7\xCF\xBC\xBC\xBF\xE4\x2E",
     L"\xD30C\xC77C\xC744 \xC120\xD0DD\xD558\xC138\xC694."},
    // Not in EUC-KR: only the extended table of code page 949 has it.
    {"ExtendedHangul", "\x8C\x63", L"\xB620"},
    {"Ascii", "C:\\data.txt", L"C:\\data.txt"},
    {"BadByteThenMore",
     "A\xFF"
     "B",
     L"A\xFFFD"
     L"B"},
    {"LeadAtEnd", "caf\xE9", L"caf\xFFFD"},
    {"LeadWithoutTrail", "\xB0\x0A", L"\xFFFD\n"},
};

INSTANTIATE_TEST_SUITE_P(Each, Cp949Decoding, testing::ValuesIn(kCp949),
                         [](const testing::TestParamInfo<Cp949Case> &info) { return info.param.name; });

TEST(DisplayString, PrefersUtf8AndFallsBackToCodePage949) {
    // C3 A9 is "é" in UTF-8 and another character in code page 949.
    EXPECT_EQ(displayString("caf\xC3\xA9"), L"caf\xE9");
    EXPECT_EQ(displayString("\xB0\xA1"), L"\xAC00");
}

}  // namespace
