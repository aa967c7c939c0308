// The state the panel's callbacks share for the whole run.
#pragma once

#include <cstdint>

#include "ui_platform/ui_platform.h"

// The main panel's text controls.
inline constexpr int PANEL_PATH = 2;
inline constexpr int PANEL_RESULT = 7;

extern int panelHandle;

// Scratch text: the path chosen in the file dialog, then the result text.
// The data file itself is read through the totalling core's own block.
extern char Buffer[UI_MAX_PATH_SIZE];

// The data-file path as read for Calculate: any path the system opens. A
// longer one is refused where it enters (a drop, Browse), so the path control
// never shows a path that Calculate could not read.
extern char strDataFilePath[UI_MAX_PATH_SIZE];

int PanelCB(int panel, int event, void *callbackData, std::intptr_t eventData1, int eventData2);
int cmdResetResult(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmdSetBrowse(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmdCalcTime(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

// Totals the data file at `path` and shows the sum in the result control.
// Gives 1 when it was shown, 0 when the file could not be totalled: the
// result control is then empty, with the reason as its placeholder, or keeps
// what it showed when the user stopped the reading.
int Proc_Durasum(const char *path);

// Why the file at `path` gave no total, from a Total_Regular_File result
// other than TOTAL_OK or TOTAL_CANCELLED, the errno it left and, after
// TOTAL_TOO_LARGE, the line whose hours do not fit (0: the sum does not): a
// text of the main panel's resource, in the user's language.
const char *Calc_Failure_Text(const char *path, int status, int error, std::int64_t tooLargeLine);

// Why Calculate could not read at all, from RunWhileBusy's `refusal`:
// UI_ERR_WORKS_LEFT while every reading it may run is still held by a file
// that does not answer, else that no thread could be started; a text of the
// main panel's resource as Calc_Failure_Text's.
const char *Calc_Refusal_Text(int refusal);
