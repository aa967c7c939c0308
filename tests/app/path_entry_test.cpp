// The data-file path comes from a drop or from Browse; a new path empties the
// result without calculating.
#include <QDir>

#include "app/app_state.h"
#include "dialog_driver.h"
#include "drop_sequence.h"
#include "program_fixture.h"

namespace {

QByteArray fileUrl(const QByteArray &path) { return "file://" + path.toPercentEncoding("/") + "\r\n"; }

TEST_F(Program, DropTakesTheFirstPathAndEmptiesTheResult) {
    showEarlierTotal();
    const QByteArray first = dataFile("first.txt", "1:00:00\n");
    const QByteArray list = fileUrl(first) + fileUrl(dataFile("second.txt", "2:00:00\n")) +
                            fileUrl(dataFile("third.txt", "3:00:00\n"));
    const DropOutcome outcome =
        dragAndDrop(window(), window()->control(PANEL_PATH)->geometry().center(), list);
    EXPECT_TRUE(outcome.dropped);
    EXPECT_EQ(shown(PANEL_PATH), first.toStdString());
    // An empty result, neither the earlier 0:00:12 nor 1:00:00, shows that the drop cleared the
    // total and did not calculate a new one.
    EXPECT_EQ(shown(PANEL_RESULT), "");
}

TEST_F(Program, BrowseCancelledKeepsBothControls) {
    showEarlierTotal();
    const std::string path = shown(PANEL_PATH);
    NextFileDialog dialog([](QFileDialog &open) { open.reject(); });
    press(kBrowseButton);
    // Without this check the test would also pass if Browse opened no dialog at all, since the
    // controls would be unchanged then too.
    ASSERT_TRUE(dialog.wasSeen());
    EXPECT_EQ(shown(PANEL_PATH), path);
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
}

TEST_F(Program, BrowseChosenSetsThePathAndEmptiesTheResult) {
    showEarlierTotal();
    const QByteArray chosen = dataFile("chosen.txt", "1:00:00\n");
    NextFileDialog dialog([&](QFileDialog &open) {
        open.selectFile(QFile::decodeName(chosen));
        // The call is virtual, so QFileDialog's own accept still runs through the base reference.
        static_cast<QDialog &>(open).accept();  // public in QDialog
    });
    press(kBrowseButton);
    ASSERT_TRUE(dialog.wasSeen());
    EXPECT_EQ(shown(PANEL_PATH), chosen.toStdString());
    EXPECT_EQ(shown(PANEL_RESULT), "");
}

}  // namespace
