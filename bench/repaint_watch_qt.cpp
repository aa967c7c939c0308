/*
 * Drives and records repaints from inside Qt's event loop. A 1 ms timer asks the window to update,
 * and an event filter on that window notes the time of each paint event. Both work only while
 * events are processed, so a stretch without them shows as a gap in the times.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "repaint_watch.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/qt/panel_window.h"

void letTheWindowsShow() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

void pressEscapeAfter(int panel, int milliseconds) {
    QWidget *window = panelWindow(panel);
    // With the window as context, the shot is dropped if the window is destroyed first.
    QTimer::singleShot(milliseconds, window, [window] {
        // The event must come from new, because postEvent takes ownership of it.
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
}

struct RepaintWatch::Eyes : QObject {
    explicit Eyes(QWidget *window) : window(window) {
        ticker.setInterval(1);
        // update() only schedules a paint, and requests still pending merge into one.
        QObject::connect(&ticker, &QTimer::timeout, [window] { window->update(); });
        window->installEventFilter(this);
        ticker.start();
    }
    ~Eyes() override { window->removeEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) times.push_back(Clock::now());
        // False lets the paint go on to the window.
        return false;
    }

    QWidget *window;
    QTimer ticker;
    std::vector<Clock::time_point> times;
};

RepaintWatch::RepaintWatch(int panel) : eyes_(new Eyes(panelWindow(panel))) {}
RepaintWatch::~RepaintWatch() = default;
const std::vector<Clock::time_point> &RepaintWatch::repaints() const { return eyes_->times; }
