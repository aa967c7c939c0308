#include "app/app_state.h"
#include "durations/file_total.h"
#include "durations/result_text.h"
#include "ui_platform/ui_platform.h"

namespace {

// Between blocks of a long reading the window repaints, and Escape or a
// close request stops the reading.
int keep_window_alive(void *) {
    ProcessDrawEvents();
    return GetStopRequest();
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

// A stopped reading ends like a file that cannot be read: the result control
// keeps what it showed.
int Proc_Durasum(const char *path) {
    SetWaitCursor(1);
    std::int64_t total = 0;
    const bool totalled =
        Total_Regular_File(path, &total, BlockPause{keep_window_alive, nullptr}) == TOTAL_OK;
    if (totalled) {
        Format_HMS_from_Stime(total, Buffer, sizeof Buffer);
        SetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_CTRL_VAL, Buffer);
        // The busy cursor goes only once the result is on the screen.
        ProcessDrawEvents();
    }
    SetWaitCursor(0);
    return totalled ? 1 : 0;
}
