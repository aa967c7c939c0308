// The program busy in a long callback: the wait cursor, repainting, and the
// user's request to stop.
#include "ui_platform/busy.h"

#include "ui_platform/backend.h"
#include "ui_platform/runtime.h"
#include "ui_platform/ui_platform.h"

namespace {

bool waiting = false;
bool drawing = false;
bool stopRequested = false;

}  // namespace

bool callbacksHeld() { return waiting || drawing; }

int SetWaitCursor(int on) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    const bool wait = on != 0;
    if (wait == waiting) return 0;
    waiting = wait;
    if (wait) stopRequested = false;
    setBackendBusy(wait);
    return 0;
}

int ProcessDrawEvents() {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    drawing = true;
    processDrawEvents();
    drawing = false;
    return 0;
}

int GetStopRequest() { return stopRequested ? 1 : 0; }

void userAskedToStop() {
    if (waiting) stopRequested = true;
}
