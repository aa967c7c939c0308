// Calculate on files large enough to take many pauses: the window shows it
// is busy and repaints meanwhile, holds the user's input, and hears Escape
// and a close request, which stop the reading and keep the earlier total.
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "app/app_state.h"
#include "durations/file_total.h"
#include "durations/rules/result_text.h"
#include "no_new_threads.h"
#include "program_fixture.h"
#include "slow_share.h"
#include "sparse_file.h"
#include "ui_platform/ui_platform.h"
#include "window_driver.h"

namespace {

constexpr std::int64_t kGiB = std::int64_t{1} << 30;
constexpr std::int64_t kMiB = std::int64_t{1} << 20;

class BusyCalculate : public ProgramWindow {
  protected:
    // A duration, `nuls` bytes of NUL (one long line of no durations, sparse
    // on disk, so it costs no space), and another duration. Each is a new
    // file: a stopped reading may still hold the last one a moment.
    std::string largeFile(std::int64_t nuls) {
        const std::string path = utf8_of(files_.path() / ("large" + std::to_string(++largeFiles_) + ".txt"));
        writeSparseFile(path, "1:00:00\n", nuls, "\n2:00:00\n");
        return path;
    }

    // Far more than a stopped reading gets through: were it not stopped,
    // the test would run out of time.
    std::string endlessFile() { return largeFile(64 * kGiB); }

  private:
    int largeFiles_ = 0;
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
    EXPECT_EQ(placeholder(PANEL_RESULT), "") << "a stop was told as a failure";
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

// The same on the slow share, where a read may take long or never return:
// the file is read on a thread of its own, and the window goes on taking
// events whatever that read waits for.
using BusyOnAShare = BusyCalculate;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

TEST_F(BusyOnAShare, SlowReadsLeaveTheWindowTakingEventsUntilTheTotalIsShown) {
    show(PANEL_PATH, onSlowShare("slow/200/total"));
    {
        const BusyWatch watch(panelHandle);
        press(kCalculateButton);
        EXPECT_LT(watch.longestPauseMs(), 250) << "the window took no events for that long";
        EXPECT_EQ(watch.looksAtTheWaitCursor(), watch.looks());
        EXPECT_GT(watch.repaints(), 0);
    }
    EXPECT_EQ(shown(PANEL_RESULT), "14:39:11");
    EXPECT_FALSE(showsWaitCursor());
}

TEST_F(BusyOnAShare, EscapeFreesTheWindowFromAReadThatNeverReturns) {
    showEarlierTotal();
    const StalledFile stalled;
    show(PANEL_PATH, stalled.path());
    later(600, [] { queueKey(panelHandle, PANEL_PATH, Key::escape); });
    {
        const BusyWatch watch(panelHandle);
        press(kCalculateButton);
        EXPECT_EQ(stalled.heldReads(), 1) << "Calculate ended only once the share let its read go";
        EXPECT_GT(watch.looks(), 0);
        EXPECT_LT(watch.longestPauseMs(), 250) << "the window took no events for that long";
    }
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
    EXPECT_FALSE(showsWaitCursor());
    // With that reading still held, another file is totalled.
    show(PANEL_PATH, writeDataFile("next.txt", "1:00:00\n"));
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "1:00:00");
}

TEST_F(BusyOnAShare, PastFourReadingsLeftBehindCalculateIsRefusedUntilOneEnds) {
    showEarlierTotal();
    const StalledFile stalled[4];
    for (const StalledFile &file : stalled) {
        show(PANEL_PATH, file.path());
        later(100, [] { queueKey(panelHandle, PANEL_PATH, Key::escape); });
        press(kCalculateButton);
        ASSERT_EQ(shown(PANEL_RESULT), "0:00:12");
    }
    show(PANEL_PATH, writeDataFile("next.txt", "1:00:00\n"));
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "") << "a fifth reading was started";
    EXPECT_EQ(placeholder(PANEL_RESULT), resourceText("earlier_readings_wait"));
    EXPECT_FALSE(showsWaitCursor());
    // A reading left behind frees its place once its read ends.
    stalled[2].release();
    const Clock::time_point released = Clock::now();
    while (shown(PANEL_RESULT) != "1:00:00" && millisecondsSince(released) < 10000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        press(kCalculateButton);
    }
    EXPECT_EQ(shown(PANEL_RESULT), "1:00:00");
}

TEST_F(BusyOnAShare, WithoutAThreadCalculateSaysWhy) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows holds no process to fewer threads";
#else
    showEarlierTotal();
    // A reading left on a read that never returns keeps the thread that the
    // next Calculate would be handed: that one needs a thread of its own.
    const StalledFile stalled;
    show(PANEL_PATH, stalled.path());
    later(100, [] { queueKey(panelHandle, PANEL_PATH, Key::escape); });
    press(kCalculateButton);
    ASSERT_EQ(shown(PANEL_RESULT), "0:00:12");
    show(PANEL_PATH, writeDataFile("next.txt", "1:00:00\n"));
    {
        const NoNewThreads limit;
        press(kCalculateButton);
    }
    EXPECT_EQ(shown(PANEL_RESULT), "") << "the earlier total stands beside the path";
    EXPECT_EQ(placeholder(PANEL_RESULT), resourceText("no_thread"));
    EXPECT_FALSE(showsWaitCursor());
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "1:00:00");
#endif
}

TEST_F(BusyOnAShare, ClosingDuringAReadThatNeverReturnsEndsTheLoopWithZero) {
    showEarlierTotal();
    const StalledFile stalled;
    show(PANEL_PATH, stalled.path());
    queueClick(panelHandle, kCalculateButton);
    later(300, [] { queueClose(panelHandle); });
    EXPECT_EQ(runTheLoop(), 0);
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
}

// Reset would empty the total, and Browse open the dialog, once the hold
// lifts: the input is given while the last read waits, and is still queued
// when busy ends on the old design. A screen reader's press is no input
// event: Qt's own lands a tenth of a second after it is asked for. Nor is
// its text, which would rewrite the read-only path and total.
struct WayOfInput {
    const char *name;
    void (*give)();
};

const WayOfInput kWaysOfInput[] = {
    {"ClicksAndKeys",
     [] {
         queueClick(panelHandle, kResetButton);
         queueAltKey(panelHandle, PANEL_PATH, 'B');
         queueClick(panelHandle, kBrowseButton);
     }},
    {"AScreenReader",
     [] {
         readerAsks(panelHandle, kResetButton, ReaderAsk::press);
         readerAsks(panelHandle, kBrowseButton, ReaderAsk::press);
         readerAsks(panelHandle, kResetButton, ReaderAsk::takeFocus);
         readerAsks(panelHandle, PANEL_PATH, ReaderAsk::takeFocus);
         readerAsks(panelHandle, PANEL_RESULT, ReaderAsk::setText, "X99:99:99");
         readerAsks(panelHandle, PANEL_PATH, ReaderAsk::insertText, "elsewhere/");
     }},
};

class InputAtTheEnd : public BusyOnAShare, public testing::WithParamInterface<WayOfInput> {
  protected:
    // The focus starts on Browse, away from the path and Reset, where a
    // screen reader would move it.
    void giveInputAt(int milliseconds) {
        focusOn(panelHandle, kBrowseButton);
        later(milliseconds, GetParam().give);
    }

    // Each queued action is taken at a pass of its own. What Calculate left
    // stays: a total, or no total with its reason, which Reset would take.
    void expectNoneActedOn(const NextFileDialogChoice &choice, const std::string &path,
                           const std::string &total, const std::string &reason) {
        const Clock::time_point start = Clock::now();
        while (millisecondsSince(start) < 200) {
            settle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(choice.wasSeen()) << "the file dialog opened after Calculate";
        EXPECT_FALSE(holdsFocus(panelHandle, kResetButton)) << "the focus moved to Reset";
        EXPECT_FALSE(holdsFocus(panelHandle, PANEL_PATH)) << "the focus moved to the path";
        EXPECT_EQ(shown(PANEL_PATH), path);
        EXPECT_EQ(shownText(panelHandle, PANEL_PATH), path);
        EXPECT_EQ(shown(PANEL_RESULT), total);
        EXPECT_EQ(shownText(panelHandle, PANEL_RESULT), total);
        EXPECT_EQ(placeholder(PANEL_RESULT), reason);
        EXPECT_FALSE(showsWaitCursor());
    }
};

TEST_P(InputAtTheEnd, OfAFailedCalculateIsNotActedOn) {
    showEarlierTotal();
    const NextFileDialogChoice choice(writeDataFile("chosen.txt", "1:00:00\n"));
    const std::string path = onSlowShare("failing/300/input");
    show(PANEL_PATH, path);
    giveInputAt(450);
    press(kCalculateButton);
    expectNoneActedOn(choice, path, "", resourceText("read_failed"));
}

TEST_P(InputAtTheEnd, OfAStoppedCalculateIsNotActedOn) {
    showEarlierTotal();
    const NextFileDialogChoice choice(writeDataFile("chosen.txt", "1:00:00\n"));
    const StalledFile stalled;
    show(PANEL_PATH, stalled.path());
    giveInputAt(300);
    later(300, [] { queueKey(panelHandle, PANEL_PATH, Key::escape); });
    press(kCalculateButton);
    expectNoneActedOn(choice, stalled.path(), "0:00:12", "");
}

INSTANTIATE_TEST_SUITE_P(Each, InputAtTheEnd, testing::ValuesIn(kWaysOfInput),
                         [](const testing::TestParamInfo<WayOfInput> &info) { return info.param.name; });

}  // namespace
