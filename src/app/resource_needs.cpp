#include "app/app_state.h"
#include "ui_platform/ui_platform.h"

// Without its callback the panel could not be closed; without the two text
// controls and the three buttons the program could not work.
const PanelNeeds ProgramPanelNeeds[] = {
    {1, "PanelCB", {PANEL_PATH, PANEL_RESULT}, {"cmdSetBrowse", "cmdCalcTime", "cmdResetResult"}},
    {0, nullptr, {}, {}},
};
