#include "slow_share.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

std::string onSlowShare(const std::string &name) {
    const char *share = std::getenv("DURASUM_TEST_SHARE");
    if (share == nullptr || *share == '\0') {
        ADD_FAILURE() << "DURASUM_TEST_SHARE names no slow share: run the test through ctest";
        return "no-slow-share/" + name;
    }
    return std::string(share) + "/" + name;
}

namespace {

int stalledFiles = 0;

// The share keeps a name released for the rest of its run: a test run again
// (a retry, or by hand) takes a name of its own. A parameterised test's
// names hold slashes, which the file's name cannot.
std::string ownName() {
    static const auto run = std::chrono::system_clock::now().time_since_epoch().count();
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name() + "." + std::to_string(run) +
                       "." + std::to_string(++stalledFiles);
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

}  // namespace

StalledFile::StalledFile() : name_(ownName()), path_(onSlowShare("stalled/" + name_)) {}

StalledFile::~StalledFile() { release(); }

int StalledFile::heldReads() const {
    std::FILE *file = std::fopen(onSlowShare("held/" + name_).c_str(), "rb");
    EXPECT_NE(file, nullptr) << "cannot ask after " << path_;
    if (file == nullptr) return -1;
    int held = -1;
    EXPECT_EQ(std::fscanf(file, "%d", &held), 1) << "cannot ask after " << path_;
    std::fclose(file);
    return held;
}

// Reading the share's release file is what answers the held reads.
void StalledFile::release() const {
    std::FILE *file = std::fopen(onSlowShare("release/" + name_).c_str(), "rb");
    ASSERT_NE(file, nullptr) << "cannot release " << path_;
    EXPECT_NE(std::fgetc(file), EOF) << "cannot release " << path_;
    std::fclose(file);
}
