// Events the backends saw, delivered to the program's callbacks.
#include <utility>

#include "ui_platform/backend.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/runtime.h"
#include "ui_platform/ui_platform.h"

void raisePanelEvent(int handle, int event) {
    // An event that comes while callbacks are held is dropped, not queued, so it is not delivered
    // once the hold lifts.
    if (callbacksHeld()) return;
    const LoadedPanel *panel = findPanel(handle);
    if (panel != nullptr && panel->callback != nullptr) panel->callback(handle, event, nullptr, 0, 0);
}

void raiseControlEvent(int handle, int control, int event) {
    if (callbacksHeld()) return;
    LoadedPanel *panel = findPanel(handle);
    const ControlSlot *slot = panel == nullptr ? nullptr : panel->control(control);
    if (slot != nullptr && slot->callback != nullptr) slot->callback(handle, control, event, nullptr, 0, 0);
}

// Unlike the events, typing is taken even while callbacks are held: it calls no callback, and
// skipping it would leave GetCtrlAttributeText giving a value older than what the user typed.
void controlTyped(int handle, int control, std::string utf8) {
    LoadedPanel *panel = findPanel(handle);
    ControlSlot *slot = panel == nullptr ? nullptr : panel->control(control);
    if (slot != nullptr && slot->kind == ControlKind::text) slot->value = std::move(utf8);
}

// The paths and the list of them live until the callback returns.
void filesDropped(int handle, std::vector<std::string> paths) {
    if (callbacksHeld()) return;
    const LoadedPanel *panel = findPanel(handle);
    if (paths.empty() || panel == nullptr || panel->callback == nullptr) return;
    std::vector<char *> list;
    // One more than the paths, for the null that ends the list.
    list.reserve(paths.size() + 1);
    // These pointers lead into the strings of `paths`, which must not be changed or moved until
    // the callback is done.
    for (std::string &path : paths) list.push_back(path.data());
    list.push_back(nullptr);
    // No count is passed: the callback finds the end of the list by its null.
    panel->callback(handle, EVENT_FILESDROPPED, nullptr, reinterpret_cast<std::intptr_t>(list.data()), 0);
}
