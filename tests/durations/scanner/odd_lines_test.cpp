// Each implementation of the reading of odd duration texts, many at a
// time, against the conversion of the line rules: on texts that start with
// a digit or a colon as the scanner's found texts do, with whatever bytes
// of the next line after the line feed.
#include "durations/scanner/odd_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "durations/rules/hms_scan.h"
#include "durations/rules/text_class.h"
#include "durations/scanner/short_hours.h"
#include "durations/scanner/variants.h"
#include "each_variant.h"

namespace {

class OddLinesOf : public EachVariant {};
INSTANTIATE_FOR_EACH_VARIANT(OddLinesOf);

bool is_skipped(char c) { return is_blank(c) && c != '\n'; }

struct Expected {
    std::int64_t value;  // what the line adds
    bool may_be_left;
    bool must_be_left;
};

// The line is the text up to its first line feed or NUL.
Expected expected_of(const std::string &text) {
    const std::string line = text.substr(0, text.find_first_of(std::string("\n\0", 2)) + 1);
    std::int64_t hours = 0;
    int minutes = 0, seconds = 0;
    const bool three = Scan_HMS(line.c_str(), &hours, &minutes, &seconds) == 3;
    const bool too_large = three && hours > INT_MAX;
    std::size_t digits = 0;
    while (is_digit(line[digits])) ++digits;
    bool two_blanks = false;
    for (std::size_t i = digits; i + 1 < line.size(); ++i)
        two_blanks |= is_skipped(line[i]) && is_skipped(line[i + 1]);
    return Expected{three && !too_large ? hours * 3600 + minutes * 60 + seconds : 0,
                    too_large || digits >= 24 || two_blanks, too_large};
}

class OddTexts {
  public:
    explicit OddTexts(std::uint64_t seed) : rng_(seed) {}

    std::string make() {
        // Hours that just fit an int or just do not, of up to 23 digits,
        // the most read from words: a digit that is not a zero before the
        // last sixteen, or just after it.
        static const char *const kHours[] = {"2147483647",
                                             "2147483648",
                                             "0000000002147483647",
                                             "999999999999999",
                                             "1000000000000000",
                                             "4294967296",
                                             "10000000000000042",
                                             "01000000000000042",
                                             "00000000000000000000042",
                                             "10000000000000000000042",
                                             "00000002147483647",
                                             "00000000000002147483648"};
        std::string text = below(10) == 0 ? ":" : "";
        if (below(8) == 0) {
            text += kHours[below(sizeof kHours / sizeof kHours[0])];
        } else if (below(10) == 0) {
            // Sixteen digits of hours and more, nearly all leading zeros.
            text += std::string(static_cast<std::size_t>(13 + below(12)), '0');
            number(&text, 1 + below(3));
        } else {
            number(&text, below(3) == 0 ? 1 + below(16) : 1 + below(4));
        }
        for (int f = 0; f < 2; ++f) {
            text += below(12) == 0 ? pick(";: x") : ':';
            if (below(5) == 0) text += pick(" \t\v\f\r");
            if (below(12) == 0) text += pick(" \t\n");
            // Runs of blanks around the most that a word's reading skips.
            if (below(16) == 0) text += std::string(static_cast<std::size_t>(2 + below(6)), pick(" \t\r"));
            if (below(5) == 0) text += pick("+-");
            number(&text, below(8) == 0 ? below(4) : 1 + below(2));
        }
        if (below(4) == 0) text += pick(" :5+-x\r\0");
        text += '\n';
        // The next line's bytes, never read as this one's: as many as a
        // reader may look at past the line feed, and 24 from the start.
        const std::size_t size = std::max<std::size_t>(32, text.size() + 8);
        while (text.size() < size) text += pick("0123456789:: \t+-\n");
        return text;
    }

  private:
    int below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    template <std::size_t N>
    char pick(const char (&alphabet)[N]) {
        return alphabet[below(N - 1)];
    }
    void number(std::string *out, int digits) {
        for (int i = 0; i < digits; ++i) *out += static_cast<char>('0' + below(10));
    }

    std::mt19937_64 rng_;
};

// Reads texts[from] to texts[from + count - 1] in one run and checks the
// sum and the texts left against the conversion.
void expect_run_read(const std::vector<std::string> &texts, std::size_t from, int count) {
    std::vector<std::string> copies(texts.begin() + static_cast<std::ptrdiff_t>(from),
                                    texts.begin() + static_cast<std::ptrdiff_t>(from) + count);
    std::vector<char *> pointers;
    for (std::string &text : copies) pointers.push_back(text.data());
    std::uint64_t left[SHORT_HOURS_MAX / 64];
    std::fill(std::begin(left), std::end(left), ~std::uint64_t{0});
    const std::int64_t sum = Current_Variant()->odd_lines.run(pointers.data(), count, left);
    std::int64_t want = 0;
    for (int i = 0; i < count; ++i) {
        const std::string &text = copies[static_cast<std::size_t>(i)];
        const Expected e = expected_of(text);
        const bool is_left = (left[i / 64] >> (i % 64) & 1) != 0;
        EXPECT_TRUE(e.may_be_left || !is_left) << testing::PrintToString(text);
        EXPECT_TRUE(!e.must_be_left || is_left) << '"' << text.substr(0, text.find('\n')) << '"';
        if (!is_left) want += e.value;
    }
    EXPECT_EQ(sum, want) << count << " from " << from;
    for (int i = count; i < (count + 63) / 64 * 64; ++i)
        EXPECT_EQ(left[i / 64] >> (i % 64) & 1, 0U) << "bit " << i << " of " << count;
}

TEST_P(OddLinesOf, AddWhatTheConversionGivesAndLeaveOnlyWhatItMust) {
    OddTexts maker(2026);
    std::vector<std::string> texts;
    for (int i = 0; i < 20 * SHORT_HOURS_MAX; ++i) texts.push_back(maker.make());
    for (const int count : {0, 1, 3, 4, 5, 63, 64, 65, 130, SHORT_HOURS_MAX}) {
        for (std::size_t from = 0; from + static_cast<std::size_t>(count) <= texts.size(); from += 997)
            expect_run_read(texts, from, count);
    }
}

// Runs of hours of every length up to past the most read from words, each
// followed by ":MM:SS", which is read from its places where all four lanes
// have it: with leading zeros or without (then too large from 11 digits),
// and now and then one line of another shape among them.
TEST_P(OddLinesOf, ReadHoursOfEveryLengthBeforePlainFields) {
    std::vector<std::string> texts;
    std::mt19937_64 rng(15);
    for (int digits = 1; digits <= 26; ++digits) {
        for (int i = 0; i < 12; ++i) {
            const int zeros = i % 2 == 0 ? digits - 1 : digits / 2;
            std::string text(static_cast<std::size_t>(zeros), '0');
            while (text.size() < static_cast<std::size_t>(digits)) text += static_cast<char>('1' + rng() % 9);
            if (i == 7) {
                text += ": 5:06";
            } else if (i == 9) {
                text += "::05:06";
            } else {
                text += ':' + std::to_string(10 + rng() % 90);
                text += ":0" + std::to_string(rng() % 10);
            }
            text += rng() % 2 == 0 ? "\n" : " x\n";
            while (text.size() < 48) text += "1:00:00\n";
            texts.push_back(text);
        }
    }
    for (std::size_t from = 0; from + 8 <= texts.size(); from += 4) expect_run_read(texts, from, 8);
}

// Runs of one shape in every lane, or of two in turn, where the reader
// takes its shortcuts for four lanes alike: fields read from the sixteen
// bytes already loaded (hours of eight digits or fewer, or ten before
// ":MM:SS"), or from the third word (sixteen digits exactly), and the shapes
// just past each, read again from memory. Each '#' is a random digit; a
// line's text ends at its line feed, which bytes of the next line follow.
TEST_P(OddLinesOf, ReadRunsOfOneShapeOrTwoInTurn) {
    struct Run {
        const char *even;
        const char *odd;
    };
    static const Run kRuns[] = {
        {"########: -5:-6\n", "########: -5:-6\n"},
        {"#######:  #:#\n", "#######:  #:#\n"},
        {"#######:\t\v#:#\n", "#######:\t\v#:#\n"},
        {"###:##:-#\n", "####:#: #\n"},
        {"##:####:#\n", "##:##::##\n"},
        {"###:##:+#\n", "##:##:# #\n"},
        {"#:##:##\n", "##:##:##\n"},
        {"#########:##:##\n", "0#########:##:##\n"},
        {"00000000###:##:##\n", "0000000000000##:##:##\n"},
        {"000000000#:#:-#\n", "000000000#:#:-#\n"},
        {"00000000000000##:#:#\n", "00000000000000##:##:##\n"},
        {"00000000000000##: #:+#\n", "00000000000000##: #:+#\n"},
        // Ten digits, then as many digits past the sixteenth byte as make
        // up sixteen: not hours of sixteen digits.
        {"00000000000000##:#:#\n", "##########:#:#\n9999999:"},
        {"0000000000000000#:#:#\n", "#000000000000000:#:#\n"},
        {"000000000000000000000##:1:2\n", "000000000000000000000000#:1:2\n"},
        {"0000000:  #:  #\n", "0000000:  #:  #\n"},
        // Runs of blanks, with signs in every other line.
        {"#######:  #:#\n", "#######:  -#:#\n"},
        {"###:  #:-#\n", "###:\t\t#:#\n"},
        // Runs of blanks whose line ends at the last of the eight bytes
        // from the hours' end, and whose seconds' second digit lies just
        // past them.
        {"##:  #: #\n", "#:\t\t##:\t##\n"},
        {"#:  ##:#\n", "#: \t##: ##\n"},
    };
    std::mt19937_64 rng(16);
    for (const Run &run : kRuns) {
        std::vector<std::string> texts;
        for (int i = 0; i < 8; ++i) {
            std::string text = i % 2 == 0 ? run.even : run.odd;
            for (char &c : text) {
                if (c == '#') c = static_cast<char>('0' + rng() % 10);
            }
            while (text.size() < 48) text.push_back("0123456789: "[rng() % 12]);
            texts.push_back(text);
        }
        SCOPED_TRACE(run.even);
        SCOPED_TRACE(run.odd);
        expect_run_read(texts, 0, 8);
    }
}

}  // namespace
