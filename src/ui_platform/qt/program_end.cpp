// What the display is still owed when the process ends.
#include <QCoreApplication>

#include "ui_platform/backend.h"
#include "ui_platform/qt/end_signals.h"

// The application is destroyed so that its connection to the display is
// closed, which sends what is still buffered for it: the end of the
// windows the program has discarded.
void endBackend() {
    delete QCoreApplication::instance();
    endBySignalTaken();
}
