// The program busy in a long callback: the wait cursor, repainting, the
// user's request to stop, and the works run on threads of their own
// meanwhile, with the copies of their data that they read and write.

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "ui_platform/backend.h"
#include "ui_platform/runtime.h"
#include "ui_platform/ui_platform.h"

namespace {

bool waiting = false;
bool drawing = false;
// Read by the window's thread while it waits for a work.
std::atomic<bool> stopRequested{false};

// Storage aligned as RunWhileBusy promises its works' data.
struct AlignedBytes {
    void operator()(unsigned char *bytes) const {
        ::operator delete[](bytes, std::align_val_t{UI_WORK_DATA_ALIGN});
    }
};
using DataCopy = std::unique_ptr<unsigned char[], AlignedBytes>;

// One call of RunWhileBusy, with its own copy of the caller's data. It lives
// as long as the longer of the call and the work's thread: a work left
// behind still ends in it, and its data with it.
struct BusyWork {
    BusyWork(BusyWorkPtr work, const void *data, std::size_t size)
        : work(work),
          data(static_cast<unsigned char *>(::operator new[](size, std::align_val_t{UI_WORK_DATA_ALIGN}))) {
        std::memcpy(this->data.get(), data, size);
    }
    BusyWorkPtr work;
    DataCopy data;
    std::atomic<bool> stop{false};  // the window no longer waits for it
    bool ended = false;             // under workLock
};

// Whether a work has ended, which one the window waits for, and how many
// works were left behind and have not ended.
std::mutex workLock;
const BusyWork *awaited = nullptr;
int worksLeft = 0;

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
        run->work(run->data.get(), &run->stop);
        bool stays = false;
        {
            const std::lock_guard<std::mutex> lock(kept.lock);
            stays = !kept.waiting;
            if (stays) kept.waiting = true;
        }
        {
            const std::lock_guard<std::mutex> lock(workLock);
            run->ended = true;
            if (awaited == run.get()) {
                wakeBusyWait();
            } else {
                --worksLeft;
            }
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

bool start(const std::shared_ptr<BusyWork> &run) {
    if (handToKeptThread(run)) return true;
    try {
        std::thread(runWorks, run).detach();
    } catch (const std::system_error &) {
        return false;
    }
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
    // hold, not acted on once it lifts; the same pass shows what the busy
    // callback left on the screen before the cursor says it is done.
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

int RunWhileBusy(BusyWorkPtr work, void *data, std::size_t size) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    if (!waiting || size == 0) return UI_ERR_BAD_ARGUMENT;
    auto run = std::make_shared<BusyWork>(work, data, size);
    {
        const std::lock_guard<std::mutex> lock(workLock);
        if (worksLeft >= UI_MOST_WORKS_LEFT) return UI_ERR_WORKS_LEFT;
        awaited = run.get();
    }
    const bool started = start(run);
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
        if (started && !ended) {
            run->stop.store(true);
            ++worksLeft;
        }
    }
    if (!started) return UI_ERR_NO_THREAD;
    if (!ended) return UI_WORK_STOPPED;
    std::memcpy(data, run->data.get(), size);
    return UI_WORK_ENDED;
}
