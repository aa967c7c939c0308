// Loading, showing and discarding panels.
#include <cstdio>
#include <string>

#include "ui_platform/callback_binding.h"
#include "ui_platform/one_line.h"
#include "ui_platform/panel_needs.h"
#include "ui_platform/panel_resource.h"
#include "ui_platform/qt/panel_table.h"
#include "ui_platform/qt/panel_window.h"
#include "ui_platform/qt/resource_path.h"
#include "ui_platform/qt/runtime.h"
#include "ui_platform/ui_platform.h"

namespace {

// Gives `error` back unchanged so that LoadPanel can report and leave in one statement.
int refuse(int error, const std::string &message) {
    std::fprintf(stderr, "durasum: %s\n", oneLine(message).c_str());
    return error;
}

}  // namespace

// Panels are top-level windows only: a parent other than 0 is refused.
int LoadPanel(int parent, const char *file, int resourceId) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    // The null test has to come before resourcePath, which searches `file` for a slash.
    if (parent != 0 || file == nullptr) return UI_ERR_BAD_ARGUMENT;
    std::string message;
    const QByteArray path = resourcePath(file, message);
    // A name with a slash comes back without a check that it exists, so a missing file of that
    // kind is noticed only when it is read below.
    if (path.isEmpty()) return refuse(UI_ERR_NO_RESOURCE, message);
    PanelResource resource;
    switch (readPanelResource(path.constData(), resourceId, resource, message)) {
        case ResourceStatus::ok:
            break;
        case ResourceStatus::missing:
            return refuse(UI_ERR_NO_RESOURCE, message);
        case ResourceStatus::malformed:
            return refuse(UI_ERR_BAD_RESOURCE, message);
    }
    // Callbacks and needs are checked before a handle is taken, so a refused panel leaves no
    // window and no table entry behind.
    BoundCallbacks callbacks;
    if (!bindCallbacks(resource, path.constData(), callbacks, message)) {
        return refuse(UI_ERR_NO_CALLBACK, message);
    }
    if (!meetsProgramNeeds(resource, resourceId, path.constData(), message)) {
        return refuse(UI_ERR_INCOMPLETE, message);
    }
    const int handle = freePanelHandle();
    storePanel(handle, new PanelWindow(handle, resource, callbacks));
    return handle;
}

int DisplayPanel(int panel) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    PanelWindow *window = findPanel(panel);
    if (window == nullptr) return UI_ERR_BAD_ARGUMENT;
    // show() does not wait for the user: the panel answers input only while an event loop runs.
    window->show();
    return 0;
}

int DiscardPanel(int panel) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    PanelWindow *window = findPanel(panel);
    if (window == nullptr) return UI_ERR_BAD_ARGUMENT;
    // The handle is dropped before the window is destroyed, so that a lookup made meanwhile cannot
    // find it half gone.
    forgetPanel(panel);
    delete window;
    return 0;
}

int EnableDragAndDrop(int panel) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    PanelWindow *window = findPanel(panel);
    if (window == nullptr) return UI_ERR_BAD_ARGUMENT;
    window->enableFileDrops();
    return 0;
}
