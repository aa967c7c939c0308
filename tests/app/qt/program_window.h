// The program as main starts it, its window reached as Qt's widgets.
#pragma once

#include <gtest/gtest.h>

#include "program_fixture.h"
#include "ui_platform/qt/panel_window.h"

// The Qt windows of the program, for the tests that drive Qt itself.
class QtProgramWindow : public ProgramWindow {
  protected:
    PanelWindow *window() const;
};
