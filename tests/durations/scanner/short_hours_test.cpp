// Each implementation of the reading of "H:MM:SS" and "HH:MM:SS" against the
// conversion of the line rules, on texts that start with seven digits or
// colons as the scanner's found texts do.
#include "durations/scanner/short_hours.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "durations/rules/hms_scan.h"
#include "durations/rules/text_class.h"
#include "each_variant.h"

namespace {

class ShortHoursOf : public EachVariant {};
INSTANTIATE_FOR_EACH_VARIANT(ShortHoursOf);

// Whether `text` has one of the two shapes, tested a character at a time.
bool is_short_shape(const std::string &text) {
    const auto shaped = [&](const char *shape) {
        for (std::size_t i = 0; shape[i] != '\0'; ++i) {
            if (shape[i] == 'd' ? !is_digit(text[i]) : text[i] != ':') return false;
        }
        return true;
    };
    return shaped("d:dd:dd") || shaped("dd:dd:dd");
}

TEST_P(ShortHoursOf, ReadTheTwoShapesAndLeaveEveryOtherText) {
    // Seven digits or colons, mostly in the two shapes or a byte away, then
    // an eighth byte of any value.
    std::mt19937 rng(11);
    std::vector<std::string> texts;
    for (int i = 0; i < 3 * SHORT_HOURS_MAX; ++i) {
        std::string text = rng() % 2 ? "1:23:45" : "12:34:5";
        for (int k = 0; k < static_cast<int>(rng() % 3); ++k) text[rng() % 7] = "0123456789:"[rng() % 11];
        text += static_cast<char>(rng() % 3 == 0 ? rng() : '0' + rng() % 10);
        texts.push_back(text + std::string(8, '\0'));
    }
    for (const int count : {0, 1, 3, 4, 31, 32, 33, 63, 64, 65, 97, 130, SHORT_HOURS_MAX}) {
        std::vector<char *> pointers;
        for (int i = 0; i < count; ++i)
            pointers.push_back(texts[static_cast<std::size_t>(i) * 3 % texts.size()].data());
        std::int64_t want = 0;
        std::uint64_t want_others[SHORT_HOURS_MAX / 64] = {};
        for (int i = 0; i < count; ++i) {
            const std::string text(pointers[static_cast<std::size_t>(i)], 8);
            std::int64_t hours = 0;
            int minutes = 0, seconds = 0;
            if (is_short_shape(text) && Scan_HMS(text.c_str(), &hours, &minutes, &seconds) == 3) {
                want += hours * 3600 + minutes * 60 + seconds;
            } else {
                want_others[i / 64] |= std::uint64_t{1} << (i % 64);
            }
        }
        std::uint64_t others[SHORT_HOURS_MAX / 64];
        std::fill(std::begin(others), std::end(others), ~std::uint64_t{0});
        EXPECT_EQ(Current_Variant()->short_hours.run(pointers.data(), count, others), want) << count;
        for (int w = 0; w < (count + 63) / 64; ++w)
            EXPECT_EQ(others[w], want_others[w]) << count << " word " << w;
    }
}

// The reading of a 32-bit target, in two words of four bytes, is built on
// every target, so that a 64-bit one tests it too: every digit or colon at
// each of the first seven places of texts of both shapes, each with every
// eighth byte.
TEST(ShortHoursInHalves, ReadTheTwoShapesAndLeaveEveryOtherText) {
    int read = 0;
    for (const std::string base : {"12:34:56", "1:23:456", "99:99:99", "0:00:00:"}) {
        for (int place = 0; place < 7; ++place) {
            for (const char c : std::string("0123456789:")) {
                for (int last = 0; last < 256; ++last) {
                    std::string text = base;
                    text[static_cast<std::size_t>(place)] = c;
                    text[7] = static_cast<char>(last);
                    std::int64_t hours = 0;
                    int minutes = 0, seconds = 0;
                    const bool want =
                        is_short_shape(text) && Scan_HMS(text.c_str(), &hours, &minutes, &seconds) == 3;
                    std::uint32_t value = 0;
                    ASSERT_EQ(Read_Short_Hours_In_Halves(text.c_str(), &value), want) << text;
                    if (want) {
                        EXPECT_EQ(value, hours * 3600 + minutes * 60 + seconds) << text;
                    }
                    read += want;
                }
            }
        }
    }
    // Both shapes were among them, not only texts left.
    EXPECT_GT(read, 10000);
}

TEST_P(ShortHoursOf, AddTheLargestValuesOfAFullRunExactly) {
    // A full run of the largest value each shape can have, with one text in
    // the other shape and one that is neither at the ends of a word of bits.
    std::vector<std::string> texts(SHORT_HOURS_MAX, "99:99:99\n" + std::string(8, '\0'));
    texts[31] = "9:99:99\n" + std::string(8, '\0');
    texts[32] = "99:99:9\n" + std::string(8, '\0');
    texts[SHORT_HOURS_MAX - 1] = texts[32];
    std::vector<char *> pointers;
    for (std::string &text : texts) pointers.push_back(text.data());
    std::uint64_t others[SHORT_HOURS_MAX / 64];
    const std::int64_t largest = 99 * 3600 + 99 * 60 + 99;
    EXPECT_EQ(Current_Variant()->short_hours.run(pointers.data(), SHORT_HOURS_MAX, others),
              (SHORT_HOURS_MAX - 3) * largest + 9 * 3600 + 99 * 60 + 99);
    EXPECT_EQ(others[0], std::uint64_t{1} << 32);
    EXPECT_EQ(others[SHORT_HOURS_MAX / 64 - 1], std::uint64_t{1} << 63);
    for (int w = 1; w < SHORT_HOURS_MAX / 64 - 1; ++w) EXPECT_EQ(others[w], 0U) << w;
}

}  // namespace
