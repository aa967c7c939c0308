#include "app/app_state.h"
#include "durations/file_total.h"
#include "durations/result_text.h"
#include "ui_platform/ui_platform.h"

int cmdCalcTime(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT) return 0;
    // Only the program itself could have put a path longer than
    // strDataFilePath there; it is refused rather than cut into another path.
    if (GetCtrlAttribute(panelHandle, PANEL_PATH, ATTR_CTRL_VAL, strDataFilePath) < 0) return 0;
    Proc_Durasum(strDataFilePath);
    return 0;
}

int Proc_Durasum(const char *path) {
    std::int64_t total = 0;
    if (Total_Duration_File(path, &total) != TOTAL_OK) return 0;
    Format_HMS_from_Stime(total, Buffer, sizeof Buffer);
    SetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_CTRL_VAL, Buffer);
    return 1;
}
