// Loading, showing and discarding panels.
#include <cstdio>
#include <cstring>
#include <string>

#include "ui_platform/backend.h"
#include "ui_platform/one_line.h"
#include "ui_platform/panel_file.h"
#include "ui_platform/panel_layout.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/resource_file.h"
#include "ui_platform/runtime.h"
#include "ui_platform/ui_platform.h"

namespace {

int refuse(int error, const std::string &message) {
    std::fprintf(stderr, "durasum: %s\n", oneLine(message).c_str());
    return error;
}

}  // namespace

// Panels are top-level windows only: a parent other than 0 is refused.
int LoadPanel(int parent, const char *file, int resourceId) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    if (parent != 0 || file == nullptr) return UI_ERR_BAD_ARGUMENT;
    std::string message;
    const std::string path = resourcePath(file, message);
    if (path.empty()) return refuse(UI_ERR_NO_RESOURCE, message);
    PanelResource resource;
    BoundCallbacks callbacks;
    // A negative result is the error code itself and goes to the caller unchanged, with the reason
    // in message.
    const int failed = readPanelFile(path, resourceId, resource, callbacks, message, userInterfaceLanguage());
    if (failed < 0) return refuse(failed, message);
    double controlScale = 1;
    double textScale = 1;
    // The scale and work area checks are made only when the screen gives its figures; without them
    // the panel is loaded unchecked.
    if (screenScale(controlScale, textScale) && !drawsWhole(controlScale, textScale, path.c_str(), message)) {
        return refuse(UI_ERR_BAD_RESOURCE, message);
    }
    int areaWidth = 0;
    int areaHeight = 0;
    if (screenWorkArea(areaWidth, areaHeight) &&
        !fitsScreen(resource, resourceId, areaWidth, areaHeight, path.c_str(), message)) {
        return refuse(UI_ERR_BAD_RESOURCE, message);
    }
    // The window is made with its handle, so the number is picked first. It is not reserved until
    // storePanel: a window that cannot be made leaves it free for the next load, and findPanel
    // does not know the panel while its window is being made.
    const int handle = freePanelHandle();
    std::unique_ptr<LoadedPanel> panel = panelRecord(resource, callbacks);
    panel->window = createPanelWindow(handle, resource);
    if (panel->window == nullptr) return refuse(UI_ERR_NO_WINDOW, path + ": the window cannot be made");
    storePanel(handle, std::move(panel));
    return handle;
}

// An unknown handle, a null name and a name the panel lacks all give an empty string, never null,
// so a caller cannot tell them from a text that is empty. When two texts share a name, the first
// one wins.
const char *GetPanelText(int panel, const char *name) {
    const LoadedPanel *loaded = findPanel(panel);
    if (loaded == nullptr || name == nullptr) return "";
    for (std::size_t i = 0; i < loaded->textCount; ++i) {
        if (std::strcmp(loaded->texts[i].name, name) == 0) return loaded->texts[i].text;
    }
    return "";
}

int DisplayPanel(int panel) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    PanelWindow *window = panelWindow(panel);
    if (window == nullptr) return UI_ERR_BAD_ARGUMENT;
    showPanelWindow(window);
    return 0;
}

// The panel is forgotten before its window goes, so that nothing the window
// does while it is destroyed reaches the program.
int DiscardPanel(int panel) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    // This local keeps the record alive until the function returns, so it outlasts the window's
    // destruction, while findPanel already gives null for the handle. A second discard of the same
    // handle therefore gets UI_ERR_BAD_ARGUMENT, unless a new panel has been given that number.
    const std::unique_ptr<LoadedPanel> loaded = takePanel(panel);
    if (loaded == nullptr) return UI_ERR_BAD_ARGUMENT;
    destroyPanelWindow(loaded->window);
    return 0;
}

int EnableDragAndDrop(int panel) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    PanelWindow *window = panelWindow(panel);
    if (window == nullptr) return UI_ERR_BAD_ARGUMENT;
    acceptFileDrops(window);
    return 0;
}
