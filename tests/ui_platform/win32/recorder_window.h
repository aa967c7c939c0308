// The recording panel, loaded from a resource written to a temporary
// directory, shown, and reached through its window's handles.
#pragma once

#include <windows.h>

#include <string>

#include "durations/temp_file.h"
#include "recorder_resource.h"

class RecorderWindow {
  public:
    // Loads and shows the panel and forgets the events showing it raised.
    explicit RecorderWindow(const char *resource = kRecorderResource);
    ~RecorderWindow();
    RecorderWindow(const RecorderWindow &) = delete;
    RecorderWindow &operator=(const RecorderWindow &) = delete;

    int handle() const { return handle_; }
    HWND window() const;
    HWND control(int id) const;
    // The control's value as the program reads it, through GetCtrlAttribute.
    std::string value(int control) const;

  private:
    TempDir directory_;
    int handle_ = -1;
};
