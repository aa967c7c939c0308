/*
 * Starts the run-time first, then loads the panel; a negative handle means failure and stays in
 * panelHandle.
 */
#include "app/app_state.h"
#include "offscreen_program.h"
#include "ui_platform/ui_platform.h"

bool startOffscreenProgram(char *program) {
    static char *ownArguments[] = {program, nullptr};
    if (InitCVIRTEEx(nullptr, ownArguments, nullptr) == 0) return false;
    panelHandle = LoadPanel(0, "Durasum.uir", 1);
    return panelHandle >= 0;
}
