// Runs a test once for every variant that this processor supports, each
// forced in turn, so that none goes untested just because a better one is
// chosen here.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "durations/scanner/variants.h"

inline std::vector<const char *> Supported_Variant_Names() {
    std::vector<const char *> names;
    for (int i = 0; i < VARIANT_COUNT; ++i) {
        if (VARIANTS[i].supported()) names.push_back(VARIANTS[i].name);
    }
    return names;
}

class EachVariant : public testing::TestWithParam<const char *> {
  protected:
    void SetUp() override { ASSERT_EQ(Choose_Variant(GetParam()), 1) << GetParam(); }
    void TearDown() override { Choose_Variant(previous_); }

  private:
    const char *previous_ = Current_Variant()->name;
};

// Instantiates the tests of `suite`, a class derived from EachVariant, for
// every supported variant, named after it.
#define INSTANTIATE_FOR_EACH_VARIANT(suite)                    \
    INSTANTIATE_TEST_SUITE_P(                                  \
        , suite, testing::ValuesIn(Supported_Variant_Names()), \
        [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); })
