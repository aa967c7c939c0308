#include "app/app_state.h"
#include "offscreen_program.h"
#include "ui_platform/ui_platform.h"

// The panel is loaded but never shown, which is all that a Calculate
// needs: the window is timed at its work, not at showing itself.
bool startOffscreenProgram(char *program) {
    static char *ownArguments[] = {program, nullptr};
    if (InitCVIRTEEx(nullptr, ownArguments, nullptr) == 0) return false;
    panelHandle = LoadPanel(0, "Durasum.uir", 1);
    return panelHandle >= 0;
}
