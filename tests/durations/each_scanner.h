// Runs a test once for every implementation of the byte classes that this
// processor supports, each forced in turn, so that none goes untested just
// because a better one is chosen here.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "durations/scanner/variants.h"

inline std::vector<const char *> Supported_Scanner_Names() {
    std::vector<const char *> names;
    for (int i = 0; i < SCANNER_KIND_COUNT; ++i) {
        if (SCANNER_KINDS[i].supported()) names.push_back(SCANNER_KINDS[i].name);
    }
    return names;
}

class EachScanner : public testing::TestWithParam<const char *> {
  protected:
    void SetUp() override { ASSERT_EQ(Choose_Scanner(GetParam()), 1) << GetParam(); }
    void TearDown() override { Choose_Scanner(previous_); }

  private:
    const char *previous_ = Current_Scanner()->name;
};

// Instantiates the tests of `suite`, a class derived from EachScanner, for
// every supported implementation, named after it.
#define INSTANTIATE_FOR_EACH_SCANNER(suite)                    \
    INSTANTIATE_TEST_SUITE_P(                                  \
        , suite, testing::ValuesIn(Supported_Scanner_Names()), \
        [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); })
