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
    const char *reason;  // the name of the resource's text that says why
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
    const std::string reason = resourceText(GetParam().reason);
    EXPECT_EQ(placeholder(PANEL_RESULT), reason);
    EXPECT_EQ(shownPlaceholder(panelHandle, PANEL_RESULT), reason);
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
    EXPECT_EQ(failed.description, resourceText("no_such_file"));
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

const char kNoSuchFile[] = "no_such_file";
const char kNotRegular[] = "not_regular";

const UntotalledPath kUntotalled[] = {
    {"MissingFile", [](const TempDir &directory) { return utf8_of(directory.path() / "absent.txt"); },
     kNoSuchFile},
    {"InAMissingFolder",
     [](const TempDir &directory) { return utf8_of(directory.path() / "gone" / "absent.txt"); }, kNoSuchFile},
    {"EmptyPath", [](const TempDir &) { return std::string(); }, "no_file_chosen"},
    {"HoursThatDoNotFit",
     [](const TempDir &directory) { return directory.write("hours.txt", "1:00:00\n2147483648:00:00\n"); },
     "hours_too_large"},
    {"SumThatDoesNotFit",
     [](const TempDir &directory) {
         return directory.write("sum.txt", repeated("2147483647:00:00\n", 1200000));
     },
     "sum_too_large"},
    {"Directory", [](const TempDir &directory) { return utf8_of(directory.path()); }, "folder"},
    {"ReadFails",
     [](const TempDir &) {
         const std::string path = unreadableFile();
         EXPECT_FALSE(path.empty());
         return path;
     },
     "read_failed"},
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

// What each next action leaves, after a total and after a Calculate that
// gave none: the path, the total, and the reason in the total's place, in
// the program's values, on the screen and as a screen reader reads it. A
// new file, however chosen, takes the total and the reason away; a
// cancelled Browse keeps both; Reset keeps the path.
TEST_F(ProgramWindow, EachNextActionLeavesThePathTheTotalAndTheReasonItShould) {
    const std::string good = writeDataFile("good.txt", "1:00:00\n");
    // A Korean name with a space, which most code pages cannot spell.
    const std::string first = writeDataFile("\xEC\x8B\x9C\xEA\xB0\x84 \xED\x91\x9C.txt", "1:00:00\n");
    const std::string chosen = writeDataFile("\xEC\x84\xA0\xED\x83\x9D.txt", "1:00:00\n");
    const std::string missing = utf8_of(files_.path() / "absent.txt");
    const auto browse = [&](const std::string &choice) {
        const NextFileDialogChoice next(choice);
        press(kBrowseButton);
        EXPECT_TRUE(next.wasSeen());
    };
    struct Start {
        const char *name;
        std::function<void()> make;
    };
    const Start starts[] = {
        {"after a total", [&] { showEarlierTotal(); }},
        {"after no total",
         [&] {
             show(PANEL_PATH, missing);
             press(kCalculateButton);
         }},
    };
    const struct {
        const char *name;
        std::function<void()> act;
        std::string path;       // empty: the path shown before
        bool keeps;             // the total or the reason shown before stays
        std::string total;      // when it does not
        std::string nextTotal;  // what Calculate then shows; empty: not pressed
    } actions[] = {
        {"Reset", [&] { press(kResetButton); }, "", false, "", ""},
        {"a drop of three files",
         [&] {
             EXPECT_TRUE(dropFiles(
                 panelHandle, PANEL_PATH,
                 {first, writeDataFile("second.txt", "2:00:00\n"), writeDataFile("third.txt", "3:00:00\n")}));
         },
         first, false, "", "1:00:00"},
        {"Browse, a file chosen", [&] { browse(chosen); }, chosen, false, "", "1:00:00"},
        {"Browse, the same file chosen twice",
         [&] {
             browse(chosen);
             show(PANEL_RESULT, "0:00:12");
             browse(chosen);
         },
         chosen, false, "", "1:00:00"},
        {"Browse, cancelled", [&] { browse(""); }, "", true, "", ""},
        {"a total",
         [&] {
             show(PANEL_PATH, good);
             press(kCalculateButton);
         },
         good, false, "1:00:00", ""},
    };
    for (const Start &start : starts) {
        for (const auto &action : actions) {
            start.make();
            const std::string path = shown(PANEL_PATH);
            const std::string total = shown(PANEL_RESULT);
            const std::string reason = placeholder(PANEL_RESULT);
            action.act();
            const std::string what = std::string(action.name) + " " + start.name;
            EXPECT_EQ(shown(PANEL_PATH), action.path.empty() ? path : action.path) << what;
            EXPECT_EQ(shown(PANEL_RESULT), action.keeps ? total : action.total) << what;
            const std::string wantedReason = action.keeps ? reason : "";
            EXPECT_EQ(placeholder(PANEL_RESULT), wantedReason) << what;
            EXPECT_EQ(shownPlaceholder(panelHandle, PANEL_RESULT), wantedReason) << what;
            EXPECT_EQ(screenReading(panelHandle, PANEL_RESULT).description, wantedReason) << what;
            if (!action.nextTotal.empty()) {
                press(kCalculateButton);
                EXPECT_EQ(shown(PANEL_RESULT), action.nextTotal) << what << ", then Calculate";
            }
        }
    }
}

TEST_F(ProgramWindow, ClosingTheWindowEndsTheLoopAndLeavesThePanel) {
    queueClose(panelHandle);
    EXPECT_EQ(runTheLoop(), 0);
    ASSERT_NE(panelWindow(panelHandle), nullptr);
    EXPECT_TRUE(isShown(panelHandle));
}

}  // namespace
