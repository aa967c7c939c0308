// Calculate changes nothing when the path names no file to total but what
// the system alone has: a FIFO, a device.
#include <sys/stat.h>

#include "app/app_state.h"
#include "program_fixture.h"

namespace {

struct UntotalledPath {
    const char *name;
    std::string (*path)(const QTemporaryDir &directory);
};

class NotAFileToTotal : public Program, public testing::WithParamInterface<UntotalledPath> {};

TEST_P(NotAFileToTotal, CalculateKeepsTheEarlierTotal) {
    showEarlierTotal();
    const std::string path = GetParam().path(directory_);
    show(PANEL_PATH, path);
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
    EXPECT_EQ(shown(PANEL_PATH), path);
}

// Not a regular file: a FIFO without a writer would hold the window in its
// open for good, and /dev/zero in its reading.
std::string fifo(const QTemporaryDir &directory) {
    const std::string path = directory.filePath("fifo").toStdString();
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
}

const UntotalledPath kUntotalled[] = {
    {"FifoWithoutWriter", fifo},
    {"DevZero", [](const QTemporaryDir &) { return std::string("/dev/zero"); }},
};

INSTANTIATE_TEST_SUITE_P(Each, NotAFileToTotal, testing::ValuesIn(kUntotalled),
                         [](const testing::TestParamInfo<UntotalledPath> &info) { return info.param.name; });

}  // namespace
