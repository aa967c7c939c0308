// Files dropped from the shell: the panel callback gets every name in
// UTF-8, whatever its length or script, and the drop is always released.
#include <gtest/gtest.h>

#include <string>

#include "recorder_window.h"
#include "recording_callbacks.h"
#include "ui_platform/ui_platform.h"
#include "window_messages.h"

namespace {

// A name longer than MAX_PATH, in a script outside most code pages.
const std::string kLongName = "C:\\" + std::string(300, 'd') + "\\\xEC\x8B\x9C\xEA\xB0\x84 \xED\x91\x9C.txt";

// One drop and whether it should reach the callback; `name` becomes the test's suffix, so it must
// be unique and alphanumeric.
struct DropCase {
    const char *name;
    std::vector<std::string> names;
    bool raises;
};

class ShellDrop : public testing::TestWithParam<DropCase> {};

TEST_P(ShellDrop, GivesThePanelCallbackEveryNameAndReleasesTheDrop) {
    const RecorderWindow panel;
    ASSERT_EQ(EnableDragAndDrop(panel.handle()), 0);
    // The drop is sent, not posted, so the callback has already run and the memory's fate is
    // settled when this returns.
    const HGLOBAL drop = sendDrop(panel.window(), GetParam().names);
    // A drop raises one event carrying all its names, not one event per file: ThreeFiles expects a
    // single event with three names, and NoFiles expects none.
    const std::vector<RecordedEvent> expected =
        GetParam().raises
            ? std::vector<RecordedEvent>{{panel.handle(), kPanelItself, EVENT_FILESDROPPED, GetParam().names}}
            : std::vector<RecordedEvent>{};
    EXPECT_EQ(recordedOf(EVENT_FILESDROPPED), expected);
    // GlobalSize gives 0 for a handle that has been freed, which is how the release shows.
    EXPECT_EQ(GlobalSize(drop), 0u) << "the drop was not released";
    // The dropped names go to the callback alone; the text field stays empty.
    EXPECT_EQ(windowText(panel.control(kNameText)), L"");
}

// LongerThanMaxPath is 312 UTF-16 units long (3 + 300 + 1 + 8), past the 260 of MAX_PATH, so a
// fixed buffer of that size would cut it short.
const DropCase kDrops[] = {
    {"ThreeFiles", {"C:\\data\\a.txt", "C:\\data\\b.txt", "D:\\c.txt"}, true},
    {"KoreanNameWithASpace", {"C:\\\xEC\x8B\x9C\xEA\xB0\x84 \xED\x91\x9C.txt"}, true},
    {"LongerThanMaxPath", {kLongName}, true},
    {"NoFiles", {}, false},
};

INSTANTIATE_TEST_SUITE_P(Each, ShellDrop, testing::ValuesIn(kDrops),
                         [](const testing::TestParamInfo<DropCase> &info) { return info.param.name; });

// The style is read before and after enabling, so a window that accepted drops from the start
// would fail too. The controls must stay without it, or a drop over one of them would go to that
// control instead of the panel.
TEST(ShellDrops, AreAcceptedOnlyOnceEnabledAndOnlyByThePanelWindow) {
    const RecorderWindow panel;
    EXPECT_EQ(GetWindowLongW(panel.window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
    ASSERT_EQ(EnableDragAndDrop(panel.handle()), 0);
    EXPECT_NE(GetWindowLongW(panel.window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
    for (const int id : {kNameText, kShownText, kGoButton, kOtherButton}) {
        EXPECT_EQ(GetWindowLongW(panel.control(id), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0) << "control " << id;
    }
}

}  // namespace
