// Each implementation of the byte classes against their definition, bit by
// bit, and the choice among the implementations.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "durations/rules/text_class.h"
#include "each_variant.h"

namespace {

class ByteClassesOf : public EachVariant {};
INSTANTIATE_FOR_EACH_VARIANT(ByteClassesOf);

// Every byte value, then random bytes drawn mostly from around the classes'
// edges, wherever they fall in a run of 64.
std::string bytes_to_class() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    static const char kEdges[] = "\b\t\n\v\f\r\x0E\x1F !/09:;\x7F\x80\x89\x8A\xA0\xB0\xBA\xFF";
    std::mt19937 rng(7);
    while (bytes.size() < 64 * BYTE_CLASSES_MAX_RUNS) {
        bytes += rng() % 4 == 0 ? static_cast<char>(rng()) : kEdges[rng() % (sizeof kEdges - 1)];
    }
    return bytes;
}

void check_classes(const std::string &bytes) {
    const int runs = static_cast<int>(bytes.size() / 64);
    ByteClasses classes[BYTE_CLASSES_MAX_RUNS];
    ASSERT_LE(runs, BYTE_CLASSES_MAX_RUNS);
    const int newlines = Current_Variant()->classes.run(bytes.data(), runs, classes);
    int want_newlines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const ByteClasses &k = classes[i / 64];
        const int bit = static_cast<int>(i % 64);
        const auto has = [&](std::uint64_t mask) { return ((mask >> bit) & 1) != 0; };
        want_newlines += c == '\n';
        EXPECT_EQ(has(k.newline), c == '\n') << "byte " << static_cast<int>(static_cast<unsigned char>(c));
        EXPECT_EQ(has(k.digit_colon), is_digit(c) || c == ':')
            << "byte " << static_cast<int>(static_cast<unsigned char>(c));
        EXPECT_EQ(has(k.blank), is_blank(c)) << "byte " << static_cast<int>(static_cast<unsigned char>(c));
    }
    EXPECT_EQ(newlines, want_newlines);
}

TEST_P(ByteClassesOf, MatchTheirDefinitionOnEveryByte) {
    // The most runs there may be, and line feeds only: the most that can be
    // counted at once.
    for (const std::string &bytes : {bytes_to_class(), std::string(64 * BYTE_CLASSES_MAX_RUNS, '\n')}) {
        check_classes(bytes);
    }
}

TEST_P(ByteClassesOf, MatchTheirDefinitionOnEveryByteAtEveryPlaceOfARun) {
    // A way of classing may take each place in a run its own way (a table
    // of its own, a lane, a shift): every byte value at each of the 64, in
    // four texts of the most runs.
    static_assert(4 * BYTE_CLASSES_MAX_RUNS == 256);
    for (int text = 0; text < 4; ++text) {
        std::string bytes(64 * BYTE_CLASSES_MAX_RUNS, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i % 64 + 64 * static_cast<std::size_t>(text) + i / 64);
        check_classes(bytes);
    }
}

TEST(ScannerChoice, RefusesAnUnknownNameAndKeepsItsChoice) {
    const char *before = Current_Variant()->name;
    for (const char *name : {"", "AVX2", "avx512", "portable "}) {
        EXPECT_EQ(Choose_Variant(name), 0) << '"' << name << '"';
        EXPECT_STREQ(Current_Variant()->name, before);
    }
}

TEST(ScannerChoice, ListsThePortableOneLastAndRunsItAnywhere) {
    ASSERT_GT(VARIANT_COUNT, 0);
    const Variant &last = VARIANTS[VARIANT_COUNT - 1];
    EXPECT_STREQ(last.name, "portable");
    EXPECT_TRUE(last.supported());
    const char *before = Current_Variant()->name;
    EXPECT_EQ(Choose_Variant("portable"), 1);
    EXPECT_STREQ(Current_Variant()->name, "portable");
    EXPECT_EQ(Choose_Variant(before), 1);
}

}  // namespace
