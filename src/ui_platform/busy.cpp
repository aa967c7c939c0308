// The program busy in a long callback: the wait cursor, repainting, the
// user's request to stop, and work done on a thread of its own meanwhile.
#include "ui_platform/busy.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "ui_platform/backend.h"
#include "ui_platform/runtime.h"
#include "ui_platform/ui_platform.h"

namespace {

bool waiting = false;
bool drawing = false;
// Read by the work's thread, between its blocks.
std::atomic<bool> stopRequested{false};

// One call of RunWhileBusy. It lives as long as the longer of the call and
// the work's thread: a work left behind still ends in it.
struct BusyWork {
    int (*work)(void *);
    void *data;
    bool ended = false;  // under workLock
};

// Whether a work has ended, and which one the window waits for: a work that
// ends after its call has returned wakes no one.
std::mutex workLock;
const BusyWork *awaited = nullptr;

void runWork(const std::shared_ptr<BusyWork> &run) {
    run->work(run->data);
    const std::lock_guard<std::mutex> lock(workLock);
    run->ended = true;
    if (awaited == run.get()) wakeBusyWait();
}

bool awaitedOver() {
    if (stopRequested.load()) return true;
    const std::lock_guard<std::mutex> lock(workLock);
    return awaited->ended;
}

}  // namespace

bool callbacksHeld() { return waiting || drawing; }

int SetWaitCursor(int on) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    const bool wait = on != 0;
    if (wait == waiting) return 0;
    if (wait) stopRequested.store(false);
    // What the user did meanwhile and is still queued is taken under the
    // hold, not acted on once it lifts.
    if (!wait) ProcessDrawEvents();
    waiting = wait;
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

int GetStopRequest() { return stopRequested.load() ? 1 : 0; }

void userAskedToStop() {
    if (!waiting) return;
    stopRequested.store(true);
    wakeBusyWait();
}

int RunWhileBusy(int (*work)(void *data), void *data) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    const bool wasWaiting = waiting;
    SetWaitCursor(1);
    auto run = std::make_shared<BusyWork>(BusyWork{work, data});
    {
        const std::lock_guard<std::mutex> lock(workLock);
        awaited = run.get();
    }
    bool started = true;
    try {
        std::thread(runWork, run).detach();
    } catch (const std::system_error &) {
        started = false;
    }
    if (started) {
        drawing = true;
        waitWhileBusy(awaitedOver);
        drawing = false;
    }
    bool ended = false;
    {
        const std::lock_guard<std::mutex> lock(workLock);
        awaited = nullptr;
        ended = run->ended;
    }
    if (!wasWaiting) SetWaitCursor(0);
    if (!started) return UI_ERR_NO_THREAD;
    return ended ? BUSY_WORK_ENDED : BUSY_WORK_LEFT;
}
