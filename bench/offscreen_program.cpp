#include "offscreen_program.h"

#include <cstdlib>

#include "app/app_state.h"
#include "ui_platform/ui_platform.h"

bool startOffscreenProgram(char *program) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt keeps the arguments for the rest of the run.
    static char *qtArguments[] = {program, nullptr};
    if (InitCVIRTEEx(nullptr, qtArguments, nullptr) == 0) return false;
    panelHandle = LoadPanel(0, "Durasum.uir", 1);
    return panelHandle >= 0;
}
