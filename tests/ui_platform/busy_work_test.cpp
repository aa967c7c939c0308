// Works run while the windows are busy: off the window's thread, and one
// after another on the same thread, which waits for the next rather than
// ending (starting a thread is slow on some systems), even when the next
// comes at once.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "recorder_panel.h"
#include "ui_platform/ui_platform.h"

namespace {

int noteThread(void *data, const std::atomic<bool> *) {
    *static_cast<std::thread::id *>(data) = std::this_thread::get_id();
    return 0;
}

// How many works the thread that runs this one has run: a thread's own
// count starts afresh, where its id may be an ended thread's again.
int countOnThisThread(void *data, const std::atomic<bool> *) {
    thread_local int works = 0;
    *static_cast<int *>(data) = ++works;
    return 0;
}

// A panel, busy for the test's length: works run only while busy.
class BusyWork : public testing::Test {
  protected:
    BusyWork() { SetWaitCursor(1); }
    ~BusyWork() override { SetWaitCursor(0); }
    RecorderPanel panel_;
};

TEST_F(BusyWork, RunsOffTheWindowsThreadUntilItEndsAndGivesBackWhatItWrote) {
    std::thread::id ranOn;
    EXPECT_EQ(RunWhileBusy(noteThread, &ranOn, sizeof ranOn), UI_WORK_ENDED);
    EXPECT_NE(ranOn, std::thread::id());
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST_F(BusyWork, OneAfterAnotherRunOnTheSameThread) {
    int counted[3] = {};
    for (int &count : counted)
        ASSERT_EQ(RunWhileBusy(countOnThisThread, &count, sizeof count), UI_WORK_ENDED);
    EXPECT_EQ(counted[1], counted[0] + 1);
    EXPECT_EQ(counted[2], counted[0] + 2);
}

TEST(BusyWorkRefused, WhenTheWindowsAreNotBusy) {
    const RecorderPanel panel;
    int count = 0;
    EXPECT_EQ(RunWhileBusy(countOnThisThread, &count, sizeof count), UI_ERR_BAD_ARGUMENT);
    EXPECT_EQ(count, 0) << "the work ran";
}

}  // namespace
