#include <atomic>
#include <cstring>

#include "app/app_state.h"
#include "durations/file_total.h"
#include "durations/result_text.h"
#include "ui_platform/ui_platform.h"

namespace {

// A reading that a stop has left behind (a read on a share that never
// answers) keeps its place until it ends; past this many such, Calculate is
// refused.
constexpr int kMostReadings = 4;

enum ReadingState : int {
    kFree,
    kReading,  // the window waits for it
    kDone,     // ended while the window waited; the window reads it and frees it
    kLeft,     // left behind: it frees itself when it ends
};

// One reading of a data file on a thread of its own, with all it writes:
// no two threads write the same thing.
struct Reading {
    std::int64_t total;
    StreamSpace space;
    std::atomic<int> state{kFree};
    int status;
    char path[UI_MAX_PATH_SIZE];
};

Reading readings[kMostReadings];

Reading *freeReading() {
    for (Reading &reading : readings) {
        if (reading.state.load() == kFree) return &reading;
    }
    return nullptr;
}

// Between blocks: a reading left behind stops at once; the one the window
// waits for stops when the user asks it to.
int stopAsked(void *context) {
    return static_cast<Reading *>(context)->state.load() == kLeft || GetStopRequest() != 0;
}

int readTotal(void *context) {
    auto *reading = static_cast<Reading *>(context);
    reading->status =
        Total_Regular_File(reading->path, &reading->total, BlockPause{stopAsked, reading}, &reading->space);
    int waitedFor = kReading;
    if (!reading->state.compare_exchange_strong(waitedFor, kDone)) reading->state.store(kFree);
    return 0;
}

// After RunWhileBusy: a reading that has not ended is left to free itself.
void letGo(Reading *reading, int ran) {
    int waitedFor = kReading;
    if (ran != BUSY_WORK_LEFT || !reading->state.compare_exchange_strong(waitedFor, kLeft)) {
        reading->state.store(kFree);
    }
}

}  // namespace

int cmdCalcTime(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT) return 0;
    // Only the program itself could have put a path longer than
    // strDataFilePath there; it is refused rather than cut into another path.
    if (GetCtrlAttribute(panelHandle, PANEL_PATH, ATTR_CTRL_VAL, strDataFilePath) < 0) return 0;
    Proc_Durasum(strDataFilePath);
    return 0;
}

// The file is read on a thread of its own while the window stays alive. A
// stopped reading ends like a file that cannot be read: the result control
// keeps what it showed.
int Proc_Durasum(const char *path) {
    Reading *reading = freeReading();
    const void *end = std::memchr(path, '\0', sizeof reading->path);
    if (reading == nullptr || end == nullptr) return 0;
    std::memcpy(reading->path, path, static_cast<const char *>(end) - path + 1);
    reading->state.store(kReading);
    SetWaitCursor(1);
    const int ran = RunWhileBusy(readTotal, reading);
    const bool totalled = ran == BUSY_WORK_ENDED && reading->status == TOTAL_OK;
    const std::int64_t total = totalled ? reading->total : 0;
    letGo(reading, ran);
    if (totalled) {
        Format_HMS_from_Stime(total, Buffer, sizeof Buffer);
        SetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_CTRL_VAL, Buffer);
        // The busy cursor goes only once the result is on the screen.
        ProcessDrawEvents();
    }
    SetWaitCursor(0);
    return totalled ? 1 : 0;
}
