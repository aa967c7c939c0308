/*
 * Keeps the loaded panels in one vector whose index is the handle, a null entry marking a handle
 * not in use. A record is built apart from the table and can be found only once storePanel has put
 * it in; takePanel moves it out again, and the null left behind lets freePanelHandle give the same
 * number to a later panel.
 */
#include "ui_platform/panel_table.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Slot 0 stays empty: a handle of 0 means "no parent panel" to LoadPanel.
std::vector<std::unique_ptr<LoadedPanel>> &panels() {
    static std::vector<std::unique_ptr<LoadedPanel>> loaded(1);
    return loaded;
}

}  // namespace

ControlSlot *LoadedPanel::control(int id) {
    for (std::size_t i = 0; i < controlCount; ++i) {
        if (controls[i].id == id) return &controls[i];
    }
    return nullptr;
}

std::unique_ptr<LoadedPanel> panelRecord(const PanelResource &resource, const BoundCallbacks &callbacks) {
    auto panel = std::make_unique<LoadedPanel>();
    panel->window = nullptr;
    panel->callback = callbacks.panel;
    panel->controlCount = resource.controlCount;
    // Both arrays of the record have a fixed size: textCount must be at most kMaxTexts and
    // controlCount at most kMaxControls.
    std::copy(resource.texts, resource.texts + resource.textCount, panel->texts);
    panel->textCount = resource.textCount;
    for (std::size_t i = 0; i < resource.controlCount; ++i) {
        panel->controls[i] = {
            resource.controls[i].id, resource.controls[i].kind, callbacks.controls[i], {}, {}};
    }
    return panel;
}

int freePanelHandle() {
    const std::vector<std::unique_ptr<LoadedPanel>> &loaded = panels();
    // With handles 1 and 3 in use this stops at 2; with 1 and 2 in use it gives 3, one past the
    // end, and storePanel grows the vector.
    std::size_t handle = 1;
    while (handle < loaded.size() && loaded[handle] != nullptr) ++handle;
    return static_cast<int>(handle);
}

void storePanel(int handle, std::unique_ptr<LoadedPanel> panel) {
    std::vector<std::unique_ptr<LoadedPanel>> &loaded = panels();
    const auto slot = static_cast<std::size_t>(handle);
    // Growing moves the owning pointers, not the records, so a LoadedPanel pointer from findPanel
    // stays good.
    if (slot >= loaded.size()) loaded.resize(slot + 1);
    loaded[slot] = std::move(panel);
}

LoadedPanel *findPanel(int handle) {
    const std::vector<std::unique_ptr<LoadedPanel>> &loaded = panels();
    if (handle <= 0 || static_cast<std::size_t>(handle) >= loaded.size()) return nullptr;
    return loaded[static_cast<std::size_t>(handle)].get();
}

PanelWindow *panelWindow(int handle) {
    const LoadedPanel *panel = findPanel(handle);
    return panel == nullptr ? nullptr : panel->window;
}

std::unique_ptr<LoadedPanel> takePanel(int handle) {
    if (findPanel(handle) == nullptr) return nullptr;
    return std::move(panels()[static_cast<std::size_t>(handle)]);
}
