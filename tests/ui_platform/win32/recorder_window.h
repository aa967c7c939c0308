// The recording panel, reached through its window's handles.
#pragma once

#include <windows.h>

#include "recorder_panel.h"

class RecorderWindow : public RecorderPanel {
  public:
    using RecorderPanel::RecorderPanel;

    HWND window() const;
    HWND control(int id) const;
};
