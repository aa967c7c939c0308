// The program as main starts it, its window reached as Qt's widgets.
#pragma once

#include <gtest/gtest.h>

#include "program_window.h"
#include "ui_platform/qt/panel_window.h"

// The Qt windows of the program, for the tests that drive Qt itself.
class Program : public ProgramWindow {
  protected:
    PanelWindow *window() const;
};
