/*
 * Binds the callback names to the program's functions; a row of nulls ends the table.
 */
#include "app/app_state.h"
#include "ui_platform/ui_platform.h"

const UiCallback ProgramCallbacks[] = {
    {"PanelCB", PanelCB, nullptr},         {"cmdSetBrowse", nullptr, cmdSetBrowse},
    {"cmdCalcTime", nullptr, cmdCalcTime}, {"cmdResetResult", nullptr, cmdResetResult},
    {nullptr, nullptr, nullptr},
};
