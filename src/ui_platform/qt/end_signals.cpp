/*
 * Turns a signal into a close made by the event loop: the handler notes the number and writes to a
 * pipe, whose notifier runs closeWindows. The number stays in taken for endBySignalTaken. The pipe
 * and notifier must exist before the handler is installed.
 */
#include "ui_platform/qt/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "ui_platform/qt/panel_window.h"

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler only writes a byte here; the event loop reads it.
int wakeEnds[2] = {-1, -1};
volatile std::sig_atomic_t taken = 0;

void onEndSignal(int number) {
    if (taken != 0) {
        // The signal is blocked while its handler runs, so the raised one takes effect when the
        // handler returns.
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    taken = number;
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakeEnds[1], &byte, 1);
    errno = saved;
}

void closeWindows() {
    char drained[16];
    // The read end does not block, so the loop stops once the pipe is empty instead of hanging the
    // event loop.
    while (read(wakeEnds[0], drained, sizeof drained) > 0) {
    }
    bool closed = false;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<PanelWindow *>(window) == nullptr || !window->isVisible()) continue;
        window->close();
        closed = true;
    }
    // No window to close: nothing else would end the loop.
    if (!closed) QCoreApplication::exit(0);
}

}  // namespace

void takeEndSignals() {
    if (pipe2(wakeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto *notifier = new QSocketNotifier(wakeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, closeWindows);
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kEndSignals) sigaction(number, &action, nullptr);
}

void endBySignalTaken() {
    const int number = taken;
    if (number == 0) return;
    // Death by a signal flushes no stdio buffers, so output still waiting would be lost.
    std::fflush(nullptr);
    std::signal(number, SIG_DFL);
    std::raise(number);
}
