#include "app/app_state.h"
#include "ui_platform/ui_platform.h"

// Without its callback the panel could not be closed; without the two text
// controls and the three buttons the program could not work, nor say why
// Calculate gave no total without its texts.
const PanelNeeds ProgramPanelNeeds[] = {
    {1,
     "PanelCB",
     {PANEL_PATH, PANEL_RESULT},
     {"cmdSetBrowse", "cmdCalcTime", "cmdResetResult"},
     {"hours_too_large", "sum_too_large", "read_failed", "no_file_chosen", "no_such_file", "folder", "denied",
      "not_regular", "name_too_long", "earlier_readings_wait", "no_thread", "cannot_open"}},
    {0, nullptr, {}, {}, {}},
};
