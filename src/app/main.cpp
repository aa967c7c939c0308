#include <cstdint>

#include "app/app_state.h"
#include "ui_platform/ui_platform.h"

// The run-time takes its own arguments out of argv (Qt's -platform, for
// one); what is left names the program's file, as a file manager's "Open
// with" or a drop on the program's icon gives it.
int main(int, char *argv[]) {
    if (InitCVIRTEEx(nullptr, argv, nullptr) == 0) return -1;
    panelHandle = LoadPanel(0, "Durasum.uir", 1);
    if (panelHandle < 0) return -1;
    EnableDragAndDrop(panelHandle);
    // Taken exactly as a drop of the same files: the first one, refused
    // where a drop is refused, and nothing calculated until Calculate.
    if (argv[0] != nullptr && argv[1] != nullptr) {
        PanelCB(panelHandle, EVENT_FILESDROPPED, nullptr, reinterpret_cast<std::intptr_t>(argv + 1), 0);
    }
    DisplayPanel(panelHandle);
    RunUserInterface();
    DiscardPanel(panelHandle);
    // A reading left behind by a stop (a share that never answers) must
    // not keep the program running.
    ExitUserInterface(0);
}
