/*
 * Finds the Qt window that belongs to the fixture's panel.
 */
#include "program_window.h"

#include "app/app_state.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"

PanelWindow *QtProgramWindow::window() const { return panelWindow(panelHandle); }
