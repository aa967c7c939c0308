/*
 * Keeps the panel windows in a vector indexed by handle, where a null slot is a free handle. The
 * table does not own the windows: forgetting a handle only clears its slot.
 */
#include "ui_platform/qt/panel_table.h"

#include <cstddef>
#include <vector>

namespace {

// Slot 0 stays empty: a handle of 0 means "no parent panel" to LoadPanel.
std::vector<PanelWindow *> &panels() {
    static std::vector<PanelWindow *> windows(1, nullptr);
    return windows;
}

}  // namespace

// With 1 and 3 in use it gives 2; with no gap it gives the vector's size, and storePanel then
// grows the vector.
int freePanelHandle() {
    std::vector<PanelWindow *> &windows = panels();
    std::size_t handle = 1;
    while (handle < windows.size() && windows[handle] != nullptr) ++handle;
    return static_cast<int>(handle);
}

void storePanel(int handle, PanelWindow *window) {
    std::vector<PanelWindow *> &windows = panels();
    const auto slot = static_cast<std::size_t>(handle);
    if (slot >= windows.size()) windows.resize(slot + 1, nullptr);
    windows[slot] = window;
}

PanelWindow *findPanel(int handle) {
    const std::vector<PanelWindow *> &windows = panels();
    if (handle <= 0 || static_cast<std::size_t>(handle) >= windows.size()) return nullptr;
    return windows[static_cast<std::size_t>(handle)];
}

void forgetPanel(int handle) {
    if (findPanel(handle) != nullptr) panels()[static_cast<std::size_t>(handle)] = nullptr;
}
