#include <atomic>
#include <cerrno>
#include <cstring>

#include "app/app_state.h"
#include "durations/file_total.h"
#include "durations/rules/result_text.h"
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
    int error;  // errno as the reading left it, which is the worker's own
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
    reading->error = errno;
    int waitedFor = kReading;
    if (!reading->state.compare_exchange_strong(waitedFor, kDone)) reading->state.store(kFree);
    return 0;
}

// No total: none stands beside the path, and the reason is in its place.
void showNoTotal(const char *reason) {
    SetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_CTRL_VAL, "");
    SetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_PLACEHOLDER_TEXT, reason);
    SoundWarning();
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
// reading the user stopped leaves the result control as it was. A file that
// gives no total empties it, so that no earlier total stands beside this
// path, and says why in its place, with the platform's warning; so does a
// Calculate refused while earlier readings, left behind, still wait.
int Proc_Durasum(const char *path) {
    Reading *reading = freeReading();
    const void *end = std::memchr(path, '\0', sizeof reading->path);
    if (end == nullptr) return 0;
    if (reading == nullptr) {
        showNoTotal(Calc_Refusal_Text(GetUserInterfaceLanguage()));
        return 0;
    }
    std::memcpy(reading->path, path, static_cast<const char *>(end) - path + 1);
    reading->state.store(kReading);
    SetWaitCursor(1);
    const int ran = RunWhileBusy(readTotal, reading);
    const int status = ran == BUSY_WORK_ENDED ? reading->status : TOTAL_CANCELLED;
    if (status == TOTAL_OK) {
        Format_HMS_from_Stime(reading->total, Buffer, sizeof Buffer);
        SetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_PLACEHOLDER_TEXT, "");
        SetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_CTRL_VAL, Buffer);
    } else if (status != TOTAL_CANCELLED) {
        showNoTotal(Calc_Failure_Text(path, status, reading->error, reading->space.pieces.failed_line,
                                      GetUserInterfaceLanguage()));
    }
    letGo(reading, ran);
    // The busy cursor goes only once the outcome is on the screen.
    if (status != TOTAL_CANCELLED) ProcessDrawEvents();
    SetWaitCursor(0);
    return status == TOTAL_OK ? 1 : 0;
}
