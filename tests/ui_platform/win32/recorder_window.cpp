/*
 * Looks the panel's window up afresh on each call and gives a null handle when there is none.
 */
#include "recorder_window.h"

#include "ui_platform/panel_table.h"
#include "ui_platform/win32/panel_window.h"

HWND RecorderWindow::window() const {
    const PanelWindow *panel = panelWindow(handle());
    return panel == nullptr ? nullptr : panel->window();
}

HWND RecorderWindow::control(int id) const {
    const PanelWindow *panel = panelWindow(handle());
    return panel == nullptr ? nullptr : panel->control(id);
}
