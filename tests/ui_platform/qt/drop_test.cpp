// Dropping files on a panel: wherever on the window they land, the panel
// callback gets the local paths, byte for byte, and only once drops are
// enabled.
#include <gtest/gtest.h>

#include <QWindow>
#include <functional>

#include "drop_sequence.h"
#include "recorder_window.h"
#include "recording_callbacks.h"
#include "ui_platform/ui_platform.h"

namespace {

// One line of each sort: a comment, a local file, a file on another host, and a local one written
// with the host "localhost" and an escaped byte.
const QByteArray kMixedList =
    "# dragged from a file manager\r\n"
    "file:///home/ann/times.txt\r\n"
    "file://fileserver/share/remote.txt\r\n"
    "file://localhost/srv/caf%E9.txt\r\n";
// The remote file is left out and the order kept. %E9 becomes the single byte 0xE9, which is not
// valid UTF-8, so a path that went through a UTF-8 string on its way would not match.
const std::vector<std::string> kLocalPaths = {"/home/ann/times.txt", "/srv/caf\xE9.txt"};

struct DropPlace {
    const char *name;
    // The receiver and the position in its coordinates.
    std::function<std::pair<QObject *, QPoint>(const RecorderWindow &)> place;
};

// The first two send the events straight to a widget. The third sends them to the QWindow, and Qt
// itself finds the widget under the position.
const DropPlace kPlaces[] = {
    {"OnTheWindow",
     [](const RecorderWindow &panel) {
         return std::pair<QObject *, QPoint>(panel.window(), {300, 140});
     }},
    {"OnATextControl",
     [](const RecorderWindow &panel) {
         return std::pair<QObject *, QPoint>(panel.text(kNameText), {5, 5});
     }},
    {"ThroughTheWindowSystemOverATextControl",
     [](const RecorderWindow &panel) {
         return std::pair<QObject *, QPoint>(panel.window()->windowHandle(),
                                             panel.text(kNameText)->geometry().center());
     }},
};

class FileDrop : public testing::TestWithParam<DropPlace> {
  protected:
    // The place is worked out from the live panel at each drop, since the widgets do not exist
    // when kPlaces is built.
    DropOutcome drop(const QByteArray &list, const QString &plainText = {}) {
        const auto [target, position] = GetParam().place(panel_);
        return dragAndDrop(target, position, list, plainText);
    }

    // A new panel for each test, so drops start out disabled.
    RecorderWindow panel_;
};

TEST_P(FileDrop, GivesThePanelCallbackTheLocalPathsNotText) {
    ASSERT_EQ(EnableDragAndDrop(panel_.handle()), 0);
    // The plain text is what a text control would insert if the drag reached it as text.
    const DropOutcome outcome = drop(kMixedList, "/home/ann/times.txt\n");
    EXPECT_TRUE(outcome.entered);
    EXPECT_TRUE(outcome.dropped);
    // The event names the panel itself, even when the files land on a control.
    const RecordedEvent expected{panel_.handle(), kPanelItself, EVENT_FILESDROPPED, kLocalPaths};
    EXPECT_EQ(recordedOf(EVENT_FILESDROPPED), std::vector<RecordedEvent>{expected});
    EXPECT_EQ(panel_.text(kNameText)->text(), "");
}

TEST_P(FileDrop, IsRefusedBeforeDropsAreEnabled) {
    const DropOutcome outcome = drop(kMixedList);
    EXPECT_FALSE(outcome.entered);
    EXPECT_TRUE(recordedOf(EVENT_FILESDROPPED).empty());
}

TEST_P(FileDrop, IsRefusedWithoutALocalFile) {
    ASSERT_EQ(EnableDragAndDrop(panel_.handle()), 0);
    // One file on another host and one web address: nothing here is a local path, so the drag is
    // refused at the enter, though drops are enabled.
    const DropOutcome outcome = drop("file://fileserver/share/remote.txt\r\nhttps://example.org/t.txt\r\n");
    EXPECT_FALSE(outcome.entered);
    EXPECT_TRUE(recordedOf(EVENT_FILESDROPPED).empty());
}

INSTANTIATE_TEST_SUITE_P(Each, FileDrop, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<DropPlace> &info) { return info.param.name; });

}  // namespace
