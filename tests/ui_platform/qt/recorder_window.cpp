/*
 * Looks the window up by handle at each call, so text() and button() give null once the panel is
 * gone, and also when the control is of another kind.
 */
#include "recorder_window.h"

#include "ui_platform/panel_table.h"

PanelWindow *RecorderWindow::window() const { return panelWindow(handle()); }

QLineEdit *RecorderWindow::text(int id) const {
    return window() == nullptr ? nullptr : qobject_cast<QLineEdit *>(window()->control(id));
}

QPushButton *RecorderWindow::button(int id) const {
    return window() == nullptr ? nullptr : qobject_cast<QPushButton *>(window()->control(id));
}
