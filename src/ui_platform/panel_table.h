// The panels the program has loaded, by handle: each one's window, callbacks
// and the bytes of its controls' values.
#pragma once

#include <memory>
#include <string>

#include "ui_platform/callback_binding.h"
#include "ui_platform/panel_resource.h"

class PanelWindow;

struct ControlSlot {
    int id;
    ControlKind kind;
    CtrlCallbackPtr callback;
    std::string value;  // the bytes the program set, or the UTF-8 the user typed
    std::string placeholder;
};

struct LoadedPanel {
    PanelWindow *window;
    PanelCallbackPtr callback;
    ControlSlot controls[kMaxControls];
    std::size_t controlCount;
    TextResource texts[kMaxTexts];
    std::size_t textCount;

    // Null for an id that names no control.
    ControlSlot *control(int id);
};

// The record of a panel built from `resource`, its window not yet made.
std::unique_ptr<LoadedPanel> panelRecord(const PanelResource &resource, const BoundCallbacks &callbacks);

// The smallest handle not in use; handles start at 1.
int freePanelHandle();
void storePanel(int handle, std::unique_ptr<LoadedPanel> panel);

// Null for a handle that names no loaded panel.
LoadedPanel *findPanel(int handle);
PanelWindow *panelWindow(int handle);

// Gives the record up; the handle is free from now on.
std::unique_ptr<LoadedPanel> takePanel(int handle);
