#include "program_fixture.h"

#include "app/app_state.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"

PanelWindow *Program::window() const { return panelWindow(panelHandle); }
