// The windows while the program is busy: a wait cursor, input held, and
// only Escape and close requests heard.
#include "ui_platform/qt/held_input.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "ui_platform/backend.h"

namespace {

bool busyNow = false;
std::vector<QPointer<QWidget>> closing;  // windows whose close was asked for while busy

class InputHold : public QObject {
  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) userAskedToStop();
                return true;
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                return true;
            default:
                return false;
        }
    }
};

InputHold *hold = nullptr;
bool holding = false;
bool puttingBack = false;

// A screen reader gives a control the focus with a call, which is no input
// event (Qt's accessible text fields do not ask the hold): while input is
// held, the focus is put back where it was. A change between windows is the
// system's activation, which stays.
void putFocusBack(QWidget *old, QWidget *now) {
    if (!holding || puttingBack || old == nullptr || now == nullptr || old->window() != now->window()) return;
    puttingBack = true;
    old->setFocus(Qt::OtherFocusReason);
    puttingBack = false;
}

// Pending events are taken with the hold in place, whether or not the
// program is busy.
void holdInput(bool on) {
    if (on == holding) return;
    holding = on;
    if (hold == nullptr) {
        hold = new InputHold;
        QObject::connect(qApp, &QApplication::focusChanged, hold, putFocusBack);
    }
    if (on) {
        qApp->installEventFilter(hold);
    } else {
        qApp->removeEventFilter(hold);
    }
}

// The loop that waitWhileBusy runs; only the window's thread touches it.
QEventLoop *busyLoop = nullptr;

}  // namespace

bool inputHeld() { return holding; }

bool holdClose(QWidget *window) {
    if (!busyNow) return false;
    closing.emplace_back(window);
    userAskedToStop();
    return true;
}

void setBackendBusy(bool busy) {
    busyNow = busy;
    if (busy) {
        holdInput(true);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Shown now, not at the first pause.
        processDrawEvents();
        return;
    }
    holdInput(false);
    QApplication::restoreOverrideCursor();
    for (const QPointer<QWidget> &window : closing) {
        QTimer::singleShot(0, window, [window] { window->close(); });
    }
    closing.clear();
}

void processDrawEvents() {
    holdInput(true);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    holdInput(busyNow);
}

void waitWhileBusy(bool (*over)()) {
    holdInput(true);
    QEventLoop loop;
    QEventLoop *const outer = busyLoop;
    busyLoop = &loop;
    while (!over()) loop.exec();
    busyLoop = outer;
    holdInput(busyNow);
}

// Posted, so that it reaches the loop from any thread, and wakes it even
// when it was posted just before the loop began to wait.
void wakeBusyWait() {
    QMetaObject::invokeMethod(
        qApp,
        [] {
            if (busyLoop != nullptr) busyLoop->quit();
        },
        Qt::QueuedConnection);
}
