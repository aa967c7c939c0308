// The one pair of conversions between the programs' UTF-8 and Windows'
// UTF-16: what is valid on its side crosses whole, what is not is refused.
#include "durations/input/wide_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

TEST(WideText, CarriesEveryValidTextWholeAndRefusesTheRest) {
    const struct {
        const char *what;
        std::string utf8;
        std::wstring wide;
        bool valid;
    } cases[] = {
        {"ASCII", "a.txt", L"a.txt", true},
        {"Hangul and a character past the BMP", "\xEC\x8B\x9C\xEA\xB0\x84 \xF0\x9F\x98\x80",
         L"\xC2DC\xAC04 \xD83D\xDE00", true},
        {"empty", "", L"", true},
        {"bytes that are not UTF-8", "a\xFF.txt", L"", false},
        {"an unpaired surrogate", "", L"a\xD800.txt", false},
    };
    for (const auto &c : cases) {
        // The surrogate row has no UTF-8 side to convert, its empty string being only a filler, so
        // this direction is skipped for it.
        if (c.valid || !c.utf8.empty()) {
            EXPECT_EQ(Utf16_Of(c.utf8), c.wide) << c.what;
        }
        // Filled beforehand to show that a refused conversion empties the string too.
        std::string utf8 = "left over";
        // The row of bad bytes has an empty wide text, which is itself valid and converts to an
        // empty string, hence the second condition.
        EXPECT_EQ(Utf8_Of(c.wide, utf8), c.valid || c.wide.empty()) << c.what;
        EXPECT_EQ(utf8, c.valid ? c.utf8 : "") << c.what;
    }
}

TEST(WideText, SaysWhyIntoAFixedRoom) {
    wchar_t room[4];
    // The length 4 takes in the literal's NUL, so the result fills the room exactly.
    EXPECT_EQ(Utf16_Of("abc", 4, room, 4), 4);
    EXPECT_EQ(std::wstring(room, 4), std::wstring(L"abc\0", 4));
    EXPECT_EQ(Utf16_Of("abcd", 4, nullptr, 0), 4) << "the room it needs";
    errno = 0;
    EXPECT_EQ(Utf16_Of("abcde", 5, room, 4), 0);
    EXPECT_EQ(errno, ENAMETOOLONG);
    errno = 0;
    EXPECT_EQ(Utf16_Of("\xC3", 1, room, 4), 0);
    EXPECT_EQ(errno, EILSEQ);
    char bytes[8];
    errno = 0;
    EXPECT_EQ(Utf8_Of(L"\xDC00", 1, bytes, 8), 0);
    EXPECT_EQ(errno, EILSEQ);
}

}  // namespace
