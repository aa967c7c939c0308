// What the user does with the program's window, on every backend: Calculate
// totals the file named in the path control, or empties the total and says
// in its place why there is none; Reset empties the total, a drop or Browse
// puts a new path there and empties the total without calculating, each
// taking away such a reason; and closing the window ends the program's loop.
#include <sys/stat.h>

#include <functional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#include "app/app_state.h"
#include "program_fixture.h"
#include "support/unreadable_file.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"
#include "window_driver.h"

namespace {

TEST_F(ProgramWindow, CalculateShowsTheTotalOfTheDurationLines) {
    show(PANEL_PATH, writeDataFile("laps.txt", "Laps\n1:30:00\n0:45:30\n2:00:00\n"));
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "4:15:30");
}

TEST_F(ProgramWindow, EnterCalculatesFromAFieldAndPressesAFocusedButton) {
    show(PANEL_PATH, writeDataFile("laps.txt", "1:00:00\n0:00:01\n"));
    for (const int field : {PANEL_PATH, PANEL_RESULT}) {
        press(kResetButton);
        pressKey(panelHandle, field, PanelKey::returnKey);
        EXPECT_EQ(shown(PANEL_RESULT), "1:00:01") << "Enter in control " << field;
    }
    // Reset, focused, empties the total rather than letting Calculate run.
    pressKey(panelHandle, kResetButton, PanelKey::returnKey);
    EXPECT_EQ(shown(PANEL_RESULT), "");
}

struct UntotalledPath {
    const char *name;
    std::string (*path)(const TempDir &directory);
    const char *reason;
};

class NothingToTotal : public ProgramWindow, public testing::WithParamInterface<UntotalledPath> {};

// No earlier total may stand beside a path whose file gives none: the field
// is empty, in the program's value and on the screen, and the reason is only
// its placeholder.
TEST_P(NothingToTotal, CalculateEmptiesTheTotalAndSaysWhyInItsPlace) {
    showEarlierTotal();
    const std::string path = GetParam().path(files_);
    show(PANEL_PATH, path);
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "");
    EXPECT_EQ(shownText(panelHandle, PANEL_RESULT), "");
    EXPECT_EQ(placeholder(PANEL_RESULT), GetParam().reason);
    EXPECT_EQ(shownPlaceholder(panelHandle, PANEL_RESULT), GetParam().reason);
    EXPECT_EQ(shown(PANEL_PATH), path);
}

// What the platform's screen reader reads for the total field after a
// Calculate that gave no total: its caption as the name, no value, and the
// reason; after Reset, no reason.
TEST_F(ProgramWindow, AScreenReaderReadsTheReasonAsTheTotalsDescription) {
    show(PANEL_PATH, utf8_of(files_.path() / "absent.txt"));
    press(kCalculateButton);
    const ScreenReading failed = screenReading(panelHandle, PANEL_RESULT);
    EXPECT_EQ(failed.name, "Total (h:mm:ss)");
    EXPECT_EQ(failed.value, "");
    EXPECT_EQ(failed.description, "Cannot read: no such file");
    press(kResetButton);
    const ScreenReading reset = screenReading(panelHandle, PANEL_RESULT);
    EXPECT_EQ(reset.name, "Total (h:mm:ss)");
    EXPECT_EQ(reset.value, "");
    EXPECT_EQ(reset.description, "");
}

std::string repeated(const std::string &line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

const char kNoSuchFile[] = "Cannot read: no such file";
const char kNotRegular[] = "Cannot read: not a regular file";

const UntotalledPath kUntotalled[] = {
    {"MissingFile", [](const TempDir &directory) { return utf8_of(directory.path() / "absent.txt"); },
     kNoSuchFile},
    {"InAMissingFolder",
     [](const TempDir &directory) { return utf8_of(directory.path() / "gone" / "absent.txt"); }, kNoSuchFile},
    {"EmptyPath", [](const TempDir &) { return std::string(); }, "Cannot read: no file chosen"},
    {"HoursThatDoNotFit",
     [](const TempDir &directory) { return directory.write("hours.txt", "1:00:00\n2147483648:00:00\n"); },
     "Cannot total: hours do not fit"},
    {"SumThatDoesNotFit",
     [](const TempDir &directory) {
         return directory.write("sum.txt", repeated("2147483647:00:00\n", 1200000));
     },
     "Cannot total: the sum does not fit"},
    {"Directory", [](const TempDir &directory) { return utf8_of(directory.path()); },
     "Cannot read: it is a folder"},
    {"ReadFails",
     [](const TempDir &) {
         const std::string path = unreadableFile();
         EXPECT_FALSE(path.empty());
         return path;
     },
     "Cannot read: a read failed"},
#ifdef _WIN32
    // Not disk files: a device name means the device in every folder, and
    // reading a pipe whose server never writes would hold the window for
    // good.
    {"DeviceNul", [](const TempDir &) { return std::string("NUL"); }, kNotRegular},
    {"DeviceNulInAFolder", [](const TempDir &directory) { return utf8_of(directory.path() / "NUL"); },
     kNotRegular},
    {"PipeWithoutWriter",
     [](const TempDir &) {
         // Held open until the test's process ends, each test having its own.
         const HANDLE pipe = CreateNamedPipeW(L"\\\\.\\pipe\\durasum-program-test", PIPE_ACCESS_OUTBOUND,
                                              PIPE_TYPE_BYTE, 1, 4096, 4096, 0, nullptr);
         EXPECT_NE(pipe, INVALID_HANDLE_VALUE);
         return std::string("\\\\.\\pipe\\durasum-program-test");
     },
     kNotRegular},
#else
    // Not regular files: a FIFO without a writer would hold the window in its
    // open for good, and /dev/zero in its reading.
    {"FifoWithoutWriter",
     [](const TempDir &directory) {
         const std::string path = utf8_of(directory.path() / "fifo");
         EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
         return path;
     },
     kNotRegular},
    {"DevZero", [](const TempDir &) { return std::string("/dev/zero"); }, kNotRegular},
#endif
};

INSTANTIATE_TEST_SUITE_P(Each, NothingToTotal, testing::ValuesIn(kUntotalled),
                         [](const testing::TestParamInfo<UntotalledPath> &info) { return info.param.name; });

TEST_F(ProgramWindow, TheReasonGoesWithTheNextResetDropBrowseOrTotal) {
    const std::string good = writeDataFile("good.txt", "1:00:00\n");
    const std::string missing = utf8_of(files_.path() / "absent.txt");
    const struct {
        const char *name;
        std::function<void()> act;
    } next[] = {
        {"Reset", [&] { press(kResetButton); }},
        {"Drop", [&] { EXPECT_TRUE(dropFiles(panelHandle, PANEL_PATH, {good})); }},
        {"Browse",
         [&] {
             const NextFileDialogChoice choose(good);
             press(kBrowseButton);
             EXPECT_TRUE(choose.wasSeen());
         }},
        {"Calculate",
         [&] {
             show(PANEL_PATH, good);
             press(kCalculateButton);
             EXPECT_EQ(shown(PANEL_RESULT), "1:00:00");
         }},
    };
    for (const auto &action : next) {
        show(PANEL_PATH, missing);
        press(kCalculateButton);
        ASSERT_EQ(placeholder(PANEL_RESULT), "Cannot read: no such file");
        action.act();
        EXPECT_EQ(placeholder(PANEL_RESULT), "") << "after " << action.name;
        EXPECT_EQ(shownPlaceholder(panelHandle, PANEL_RESULT), "") << "after " << action.name;
        EXPECT_EQ(screenReading(panelHandle, PANEL_RESULT).description, "") << "after " << action.name;
    }
}

TEST_F(ProgramWindow, ACancelledBrowseKeepsTheReason) {
    show(PANEL_PATH, utf8_of(files_.path() / "absent.txt"));
    press(kCalculateButton);
    const NextFileDialogChoice cancel("");
    press(kBrowseButton);
    ASSERT_TRUE(cancel.wasSeen());
    EXPECT_EQ(placeholder(PANEL_RESULT), "Cannot read: no such file");
}

TEST_F(ProgramWindow, ResetEmptiesTheResultAndKeepsThePath) {
    showEarlierTotal();
    const std::string path = shown(PANEL_PATH);
    press(kResetButton);
    EXPECT_EQ(shown(PANEL_RESULT), "");
    EXPECT_EQ(shown(PANEL_PATH), path);
}

TEST_F(ProgramWindow, DropTakesTheFirstPathAndEmptiesTheResult) {
    showEarlierTotal();
    // A Korean name with a space, which most code pages cannot spell.
    const std::string first = writeDataFile("\xEC\x8B\x9C\xEA\xB0\x84 \xED\x91\x9C.txt", "1:00:00\n");
    EXPECT_TRUE(dropFiles(
        panelHandle, PANEL_PATH,
        {first, writeDataFile("second.txt", "2:00:00\n"), writeDataFile("third.txt", "3:00:00\n")}));
    EXPECT_EQ(shown(PANEL_PATH), first);
    EXPECT_EQ(shown(PANEL_RESULT), "");
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "1:00:00");
}

TEST_F(ProgramWindow, BrowseCancelledKeepsBothControls) {
    showEarlierTotal();
    const std::string path = shown(PANEL_PATH);
    const NextFileDialogChoice cancel("");
    press(kBrowseButton);
    ASSERT_TRUE(cancel.wasSeen());
    EXPECT_EQ(shown(PANEL_PATH), path);
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
}

TEST_F(ProgramWindow, BrowseChosenSetsThePathAndEmptiesTheResult) {
    showEarlierTotal();
    const std::string chosen = writeDataFile("\xEC\x84\xA0\xED\x83\x9D.txt", "1:00:00\n");
    for (int again = 0; again < 2; ++again) {
        const NextFileDialogChoice choose(chosen);
        press(kBrowseButton);
        ASSERT_TRUE(choose.wasSeen());
        EXPECT_EQ(shown(PANEL_PATH), chosen);
        EXPECT_EQ(shown(PANEL_RESULT), "");
        press(kCalculateButton);
        EXPECT_EQ(shown(PANEL_RESULT), "1:00:00");
    }
}

TEST_F(ProgramWindow, ClosingTheWindowEndsTheLoopAndLeavesThePanel) {
    queueClose(panelHandle);
    EXPECT_EQ(runTheLoop(), 0);
    ASSERT_NE(panelWindow(panelHandle), nullptr);
    EXPECT_TRUE(isShown(panelHandle));
}

}  // namespace
