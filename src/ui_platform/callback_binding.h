// Binding the callback names of a panel resource to the program's functions,
// through the program's ProgramCallbacks table.
#pragma once

#include <string>

#include "ui_platform/panel_resource.h"
#include "ui_platform/ui_platform.h"

// Null where the resource names no callback.
struct BoundCallbacks {
    PanelCallbackPtr panel;
    CtrlCallbackPtr controls[kMaxControls];  // in the order of PanelResource::controls
};

// Gives false, with `message` as "path:line:column: what" in one line, when a name is not
// in the table or names a callback of the other kind (a panel callback on a
// control, or a control callback on the panel).
bool bindCallbacks(const PanelResource &panel, const char *path, BoundCallbacks &bound, std::string &message);
