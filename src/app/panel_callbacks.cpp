#include <cstring>

#include "app/app_state.h"
#include "ui_platform/ui_platform.h"

int PanelCB(int, int event, void *, std::intptr_t eventData1, int) {
    if (event == EVENT_CLOSE) {
        QuitUserInterface(0);
    } else if (event == EVENT_FILESDROPPED) {
        char **paths = reinterpret_cast<char **>(eventData1);
        // A path that strDataFilePath cannot hold is refused where it enters.
        if (paths != nullptr && paths[0] != nullptr && paths[0][0] != '\0' &&
            std::strlen(paths[0]) < sizeof strDataFilePath) {
            SetCtrlAttribute(panelHandle, PANEL_PATH, ATTR_CTRL_VAL, paths[0]);
            cmdResetResult(panelHandle, 0, EVENT_COMMIT, nullptr, 0, 0);
        }
    }
    return 0;
}

// Also takes away the reason an earlier Calculate gave no total: Browse and
// a drop come here too, with a new path.
int cmdResetResult(int, int, int event, void *, int, int) {
    if (event == EVENT_COMMIT) {
        SetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_CTRL_VAL, "");
        SetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_PLACEHOLDER_TEXT, "");
    }
    return 0;
}
