// window_calculate FILE: the window's Calculate on one file, dropped onto the
// real panel on Qt's offscreen platform, as a whole process, for timing it
// against durasum-cli. Prints the total the result control shows.
#include <cstdio>

#include "app/app_state.h"
#include "offscreen_program.h"
#include "ui_platform/ui_platform.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fputs("usage: window_calculate FILE\n", stderr);
        return 2;
    }
    if (!startOffscreenProgram(argv[0])) return 1;
    char *dropped[] = {argv[1], nullptr};
    PanelCB(panelHandle, EVENT_FILESDROPPED, nullptr, reinterpret_cast<std::intptr_t>(dropped), 0);
    cmdCalcTime(panelHandle, 0, EVENT_COMMIT, nullptr, 0, 0);
    char shown[64];
    if (GetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_CTRL_VAL, shown) < 0 || shown[0] == '\0') return 1;
    std::puts(shown);
    DiscardPanel(panelHandle);
    return 0;
}
