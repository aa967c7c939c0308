// Calculate on files large enough to take many pauses: the window shows it
// is busy and repaints meanwhile, holds the user's input, and hears Escape
// and a close request, which stop the reading and keep the earlier total.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/app_state.h"
#include "durations/file_total.h"
#include "durations/result_text.h"
#include "program_fixture.h"
#include "ui_platform/ui_platform.h"

namespace {

constexpr qint64 kGiB = qint64{1} << 30;
constexpr qint64 kMiB = qint64{1} << 20;

class BusyCalculate : public Program {
  protected:
    // A duration, `nuls` bytes of NUL (one long line of no durations, sparse
    // on disk, so it costs no space), and another duration.
    std::string largeFile(qint64 nuls) {
        const QByteArray path = dataFile("large.txt", "1:00:00\n");
        QFile file(QString::fromLocal8Bit(path));
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.resize(8 + nuls));
        EXPECT_TRUE(file.seek(8 + nuls));
        file.write("\n2:00:00\n");
        return path.toStdString();
    }

    // Far more than a stopped reading gets through: were it not stopped,
    // the test would run out of time.
    std::string endlessFile() { return largeFile(64 * kGiB); }
};

// Counts the paint events the window gets.
class PaintCount : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(BusyCalculate, ShowsTheWaitCursorAndRepaintsUntilTheTotalIsShown) {
    const std::string path = largeFile(kGiB / 4);
    show(PANEL_PATH, path);
    int ticks = 0;
    int ticksWaiting = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        const QCursor *cursor = QApplication::overrideCursor();
        if (cursor != nullptr && cursor->shape() == Qt::WaitCursor) ++ticksWaiting;
        window()->update();
    });
    PaintCount count;
    window()->installEventFilter(&count);
    ticker.start();
    press(kCalculateButton);
    ticker.stop();
    window()->removeEventFilter(&count);

    std::int64_t total = -1;
    ASSERT_EQ(Total_Duration_File(path.c_str(), &total), TOTAL_OK);
    char want[HMS_TEXT_SIZE];
    Format_HMS_from_Stime(total, want, sizeof want);
    EXPECT_EQ(shown(PANEL_RESULT), want);
    EXPECT_EQ(shown(PANEL_RESULT), "3:00:00");
    EXPECT_GT(ticks, 0) << "no event was taken during Calculate";
    EXPECT_EQ(ticksWaiting, ticks) << "without the wait cursor at some point during Calculate";
    EXPECT_GT(count.paints, 0) << "the window did not repaint during Calculate";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor stayed after Calculate";
}

TEST_F(BusyCalculate, EscapeStopsItAndTheEarlierTotalStays) {
    showEarlierTotal();
    show(PANEL_PATH, endlessFile());
    QTimer::singleShot(0, window(), [this] { QTest::keyClick(window(), Qt::Key_Escape); });
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window()->isVisible()) << "Escape closed the window";
    // The next Calculate starts afresh, not stopped.
    show(PANEL_PATH, largeFile(64 * kMiB));
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "3:00:00");
}

TEST_F(BusyCalculate, InputMeanwhileIsNotActedOn) {
    showEarlierTotal();
    show(PANEL_PATH, endlessFile());
    QTimer::singleShot(0, window(), [this] {
        // Reset would empty the total; Enter or Alt+C would start Calculate
        // again inside this one.
        QTest::mouseClick(qobject_cast<QPushButton *>(window()->control(kResetButton)), Qt::LeftButton);
        QTest::keyClick(window()->control(kResetButton), Qt::Key_R, Qt::AltModifier);
        QTest::keyClick(window(), Qt::Key_Return);
        QTest::keyClick(window(), Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(window(), Qt::Key_Escape);
    });
    press(kCalculateButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
}

TEST_F(BusyCalculate, AWindowClosingItselfMeanwhileStopsNothing) {
    show(PANEL_PATH, largeFile(64 * kMiB));
    QWidget tip(nullptr, Qt::ToolTip);
    tip.show();
    QTimer::singleShot(0, &tip, [&tip] { tip.close(); });
    press(kCalculateButton);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(shown(PANEL_RESULT), "3:00:00");
}

TEST_F(BusyCalculate, ClosingStopsItAndThenEndsTheLoopWithZero) {
    showEarlierTotal();
    show(PANEL_PATH, endlessFile());
    QTimer::singleShot(0, window(), [this] {
        QTimer::singleShot(0, window(), [this] { window()->windowHandle()->close(); });
        press(kCalculateButton);
    });
    // Should the close be lost, the loop still ends, with a code that fails.
    QTimer::singleShot(30000, [] { QuitUserInterface(1); });
    EXPECT_EQ(RunUserInterface(), 0);
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
}

}  // namespace
