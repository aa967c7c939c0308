// The program busy in a long callback: the wait cursor, repainting, the
// user's request to stop, and work done on a thread of its own meanwhile.
#include "ui_platform/busy.h"

#include <atomic>
#include <condition_variable>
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

// Starting a thread takes milliseconds under Wine, about what the rest of a
// Calculate of a small file takes: a thread whose work has ended waits for
// the next one instead, unless another waits already. A work left running
// keeps its thread, and the next one starts another. Never destroyed: a
// waiting thread outlives the statics at exit, and a condition variable
// destroyed under a waiter may wait for it for good.
struct KeptThread {
    std::mutex lock;
    std::condition_variable handed;
    bool waiting = false;            // under lock: a thread waits, or is about to, for `next`
    std::shared_ptr<BusyWork> next;  // under lock
};
KeptThread &keptThread() {
    static KeptThread *const kept = new KeptThread;
    return *kept;
}

// Runs `run`, then each work handed on. A thread that stays says so before
// its work is seen to end, so that the work the window starts next, even at
// once, is handed to it.
void runWorks(std::shared_ptr<BusyWork> run) {
    KeptThread &kept = keptThread();
    while (run != nullptr) {
        run->work(run->data);
        bool stays = false;
        {
            const std::lock_guard<std::mutex> lock(kept.lock);
            stays = !kept.waiting;
            if (stays) kept.waiting = true;
        }
        {
            const std::lock_guard<std::mutex> lock(workLock);
            run->ended = true;
            if (awaited == run.get()) wakeBusyWait();
        }
        run.reset();
        if (!stays) return;
        std::unique_lock<std::mutex> lock(kept.lock);
        kept.handed.wait(lock, [&kept] { return kept.next != nullptr; });
        run = std::move(kept.next);
    }
}

// Gives whether a waiting thread took `run`.
bool handToKeptThread(const std::shared_ptr<BusyWork> &run) {
    KeptThread &kept = keptThread();
    const std::lock_guard<std::mutex> lock(kept.lock);
    if (!kept.waiting) return false;
    kept.waiting = false;
    kept.next = run;
    kept.handed.notify_one();
    return true;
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
    if (!handToKeptThread(run)) {
        try {
            std::thread(runWorks, run).detach();
        } catch (const std::system_error &) {
            started = false;
        }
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
