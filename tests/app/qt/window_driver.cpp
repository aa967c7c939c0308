/*
 * Plays the user on the Qt windows and watches what they show. Clicks, keys and closes wait in one
 * shared queue and are posted to the event loop one by one, so nothing happens until the loop
 * runs.
 */
#include "window_driver.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>

#include "ui_platform/panel_table.h"
#include "ui_platform/qt/panel_window.h"
#include "ui_platform/ui_platform.h"

int runTheLoop() {
    QTimer guard;
    guard.setSingleShot(true);
    // Ends a loop that nothing else has ended within 30 seconds, so that a failing test does not
    // hang.
    QObject::connect(&guard, &QTimer::timeout, [] { QuitUserInterface(1); });
    guard.start(30000);
    return RunUserInterface();
}

namespace {

// Each action is posted as the one before it runs: the events a callback's
// own pauses take are those posted since its event came.
std::deque<std::function<void()>> queued;

void runQueued() {
    // Taken off the queue before it runs, because the action may process events itself and so
    // enter runQueued again.
    const std::function<void()> action = std::move(queued.front());
    queued.pop_front();
    if (!queued.empty()) QTimer::singleShot(0, qApp, runQueued);
    action();
}

void queue(std::function<void()> action) {
    queued.push_back(std::move(action));
    // A timer is pending exactly while the queue holds something. Queue A, then B: only A posts a
    // timer here, and runQueued posts the one for B.
    if (queued.size() == 1) QTimer::singleShot(0, qApp, runQueued);
}

}  // namespace

void queueClick(int panel, int button) {
    queue([panel, button] {
        QTest::mouseClick(qobject_cast<QPushButton *>(panelWindow(panel)->control(button)), Qt::LeftButton);
    });
}

void queueKey(int panel, int control, Key key) {
    const Qt::Key pressed = key == Key::enter ? Qt::Key_Return : Qt::Key_Escape;
    queue([panel, control, pressed] { QTest::keyClick(panelWindow(panel)->control(control), pressed); });
}

void queueAltKey(int panel, int control, char letter) {
    // Setting bit 0x20 makes an ASCII letter lower case: 'B' (0x42) becomes 'b' (0x62), 1 past
    // 'a', which gives Key_B. Only letters A to Z work.
    const auto pressed = static_cast<Qt::Key>(Qt::Key_A + (letter | 0x20) - 'a');
    queue([panel, control, pressed] {
        QTest::keyClick(panelWindow(panel)->control(control), pressed, Qt::AltModifier);
    });
}

void queueClose(int panel) {
    // windowHandle() is null until the widget has a native window, so the panel must have been
    // displayed before this runs.
    queue([panel] { panelWindow(panel)->windowHandle()->close(); });
}

void later(int milliseconds, std::function<void()> action) {
    QTimer::singleShot(milliseconds, qApp, std::move(action));
}

bool showsWaitCursor() {
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

// The offscreen platform has no pointer to move.
struct BusyWatch::Eyes : QObject, BusyWatch::Seen {
    explicit Eyes(QWidget *window) : window(window) {
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [this] {
            look();
            // update() only schedules a paint, so the count of paints grows only while the program
            // lets events through.
            this->window->update();
        });
        window->installEventFilter(this);
        ticker.start();
    }
    // Uses the window, so the watch must end before the panel is discarded.
    ~Eyes() override { window->removeEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // False passes the event on, so the window still paints as usual.
        return false;
    }

    QWidget *window;
    QTimer ticker;
};

BusyWatch::BusyWatch(int panel) : eyes_(new Eyes(panelWindow(panel))), seen_(eyes_.get()) {}
BusyWatch::~BusyWatch() = default;

struct SelfClosingWindow::Hands {
    QWidget tip{nullptr, Qt::ToolTip};
};

SelfClosingWindow::SelfClosingWindow() : hands_(new Hands) {
    QWidget *tip = &hands_->tip;
    tip->show();
    // Closes once events are next processed, so the tip stays up until then. With tip as the
    // context, the timer is dropped if the tip is destroyed first.
    QTimer::singleShot(0, tip, [tip] { tip->close(); });
}

SelfClosingWindow::~SelfClosingWindow() = default;

bool SelfClosingWindow::isShown() const { return hands_->tip.isVisible(); }
