// The file types the dialog offers, made of what the program names.
#include "ui_platform/file_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how nameFilters turns a default pattern and a semicolon-separated list into the dialog's
// filters, and how isPattern tells a pattern from a file name. A default without a wildcard adds
// no filter, and nothing to offer gives an empty list.
struct TypesCase {
    const char *name;
    const char *fileSpec;
    const char *fileTypes;
    std::vector<std::string> filters;
};

class FileTypes : public testing::TestWithParam<TypesCase> {};

TEST_P(FileTypes, AreEachPatternOnceTheDefaultFirst) {
    EXPECT_EQ(nameFilters(GetParam().fileSpec, GetParam().fileTypes), GetParam().filters);
}

// In DefaultFirstThenTheList "*.txt" leads, "*.csv" follows, the second "*.txt" is dropped and
// "*.*" becomes "*", which also matches names without a dot.
const TypesCase kTypes[] = {
    {"EveryFileAsTheProgramAsks", "*.*", "*.*", {"*"}},
    {"DefaultFirstThenTheList", "*.txt", "*.csv;*.txt;*.*", {"*.txt", "*.csv", "*"}},
    {"BlanksAroundAndEmptyEntries", "", " *.log ;; \t*.txt\r\n;", {"*.log", "*.txt"}},
    {"AFileNameIsNoFilter", "durations.txt", "*.txt", {"*.txt"}},
    {"QuestionMarkIsAPattern", "day?.txt", "", {"day?.txt"}},
    {"EveryFileSpelledTwoWaysIsOne", "*", " *.* ", {"*"}},
    {"Nothing", "", "", {}},
    {"OnlySeparatorsAndBlanks", " ", " ; ;", {}},
};

INSTANTIATE_TEST_SUITE_P(Each, FileTypes, testing::ValuesIn(kTypes),
                         [](const testing::TestParamInfo<TypesCase> &info) { return info.param.name; });

TEST(FileTypes, APatternHasAWildcard) {
    EXPECT_TRUE(isPattern("*.txt"));
    EXPECT_TRUE(isPattern("day?.txt"));
    EXPECT_FALSE(isPattern("durations.txt"));
    EXPECT_FALSE(isPattern(""));
}

}  // namespace
