#include <atomic>
#include <cerrno>
#include <cstring>
#include <type_traits>

#include "app/app_state.h"
#include "durations/file_total.h"
#include "durations/rules/result_text.h"
#include "ui_platform/ui_platform.h"

namespace {

// One reading of a data file, with all it gives back. The layer runs it on a
// copy of its own, on a thread of its own, and keeps that copy for as long as
// a reading left behind still runs.
struct Reading {
    char path[UI_MAX_PATH_SIZE];
    std::int64_t total;
    int status;
    int error;  // errno as the reading left it, which is its thread's own
    StreamSpace space;
};
static_assert(std::is_trivially_copyable_v<Reading> && alignof(Reading) <= UI_WORK_DATA_ALIGN);

Reading reading;

int readTotal(void *data, const std::atomic<bool> *stop) {
    auto *own = static_cast<Reading *>(data);
    own->status = Total_Regular_File(own->path, &own->total, stop, &own->space);
    own->error = errno;
    return 0;
}

// No total: none stands beside the path, and the reason is in its place.
void showNoTotal(const char *reason) {
    SetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_CTRL_VAL, "");
    SetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_PLACEHOLDER_TEXT, reason);
    SoundWarning();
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
// Calculate that cannot be run at all.
int Proc_Durasum(const char *path) {
    const void *end = std::memchr(path, '\0', sizeof reading.path);
    if (end == nullptr) return 0;
    std::memcpy(reading.path, path, static_cast<const char *>(end) - path + 1);
    SetWaitCursor(1);
    const int ran = RunWhileBusy(readTotal, &reading, sizeof reading);
    const bool totalled = ran == UI_WORK_ENDED && reading.status == TOTAL_OK;
    if (totalled) {
        Format_HMS_from_Stime(reading.total, Buffer, sizeof Buffer);
        SetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_PLACEHOLDER_TEXT, "");
        SetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_CTRL_VAL, Buffer);
    } else if (ran == UI_WORK_ENDED) {
        showNoTotal(Calc_Failure_Text(path, reading.status, reading.error, Too_Large_Line(&reading.space)));
    } else if (ran < 0) {
        showNoTotal(Calc_Refusal_Text(ran));
    }
    // The busy cursor goes only once the outcome is on the screen.
    SetWaitCursor(0);
    return totalled ? 1 : 0;
}
