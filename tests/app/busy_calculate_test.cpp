// Calculate on files large enough to take many pauses: the window shows it
// is busy and repaints meanwhile, holds the user's input, and hears Escape
// and a close request, which stop the reading and keep the earlier total.
#include <cstdint>
#include <string>

#include "app/app_state.h"
#include "durations/file_total.h"
#include "durations/result_text.h"
#include "program_fixture.h"
#include "sparse_file.h"
#include "ui_platform/ui_platform.h"
#include "window_driver.h"

namespace {

constexpr std::int64_t kGiB = std::int64_t{1} << 30;
constexpr std::int64_t kMiB = std::int64_t{1} << 20;

class BusyCalculate : public ProgramWindow {
  protected:
    // A duration, `nuls` bytes of NUL (one long line of no durations, sparse
    // on disk, so it costs no space), and another duration.
    std::string largeFile(std::int64_t nuls) {
        const std::string path = utf8_of(files_.path() / "large.txt");
        writeSparseFile(path, "1:00:00\n", nuls, "\n2:00:00\n");
        return path;
    }

    // Far more than a stopped reading gets through: were it not stopped,
    // the test would run out of time.
    std::string endlessFile() { return largeFile(64 * kGiB); }
};

TEST_F(BusyCalculate, ShowsTheWaitCursorAndRepaintsUntilTheTotalIsShown) {
    const std::string path = largeFile(kGiB / 4);
    show(PANEL_PATH, path);
    {
        const BusyWatch watch(panelHandle);
        press(kCalculateButton);
        EXPECT_GT(watch.looks(), 0) << "no event was taken during Calculate";
        EXPECT_EQ(watch.looksAtTheWaitCursor(), watch.looks())
            << "without the wait cursor at some point during Calculate";
        EXPECT_GT(watch.repaints(), 0) << "the window did not repaint during Calculate";
    }
    std::int64_t total = -1;
    ASSERT_EQ(Total_Duration_File(path.c_str(), &total), TOTAL_OK);
    char want[HMS_TEXT_SIZE];
    Format_HMS_from_Stime(total, want, sizeof want);
    EXPECT_EQ(shown(PANEL_RESULT), want);
    EXPECT_EQ(shown(PANEL_RESULT), "3:00:00");
    EXPECT_FALSE(showsWaitCursor()) << "the wait cursor stayed after Calculate";
}

TEST_F(BusyCalculate, EscapeStopsItAndTheEarlierTotalStays) {
    showEarlierTotal();
    show(PANEL_PATH, endlessFile());
    queueKey(panelHandle, PANEL_PATH, Key::escape);
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
    EXPECT_FALSE(showsWaitCursor());
    EXPECT_TRUE(isShown(panelHandle)) << "Escape closed the window";
    // The next Calculate starts afresh, not stopped.
    show(PANEL_PATH, largeFile(64 * kMiB));
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "3:00:00");
}

TEST_F(BusyCalculate, InputMeanwhileIsNotActedOn) {
    showEarlierTotal();
    show(PANEL_PATH, endlessFile());
    // Reset would empty the total; Enter or Alt+C would start Calculate
    // again inside this one.
    queueClick(panelHandle, kResetButton);
    queueAltKey(panelHandle, kResetButton, 'R');
    queueKey(panelHandle, PANEL_PATH, Key::enter);
    queueAltKey(panelHandle, PANEL_PATH, 'C');
    queueKey(panelHandle, PANEL_PATH, Key::escape);
    press(kCalculateButton);
    settle();
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
}

TEST_F(BusyCalculate, AWindowClosingItselfMeanwhileStopsNothing) {
    show(PANEL_PATH, largeFile(64 * kMiB));
    const SelfClosingWindow tip;
    press(kCalculateButton);
    EXPECT_FALSE(tip.isShown());
    EXPECT_EQ(shown(PANEL_RESULT), "3:00:00");
}

TEST_F(BusyCalculate, ClosingStopsItAndThenEndsTheLoopWithZero) {
    showEarlierTotal();
    show(PANEL_PATH, endlessFile());
    queueClick(panelHandle, kCalculateButton);
    queueClose(panelHandle);
    EXPECT_EQ(runTheLoop(), 0);
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
}

}  // namespace
