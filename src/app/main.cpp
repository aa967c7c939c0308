#include "app/app_state.h"
#include "ui_platform/ui_platform.h"

int main(int, char *argv[]) {
    if (InitCVIRTEEx(nullptr, argv, nullptr) == 0) return -1;
    panelHandle = LoadPanel(0, "Durasum.uir", 1);
    if (panelHandle < 0) return -1;
    EnableDragAndDrop(panelHandle);
    DisplayPanel(panelHandle);
    RunUserInterface();
    DiscardPanel(panelHandle);
    return 0;
}
