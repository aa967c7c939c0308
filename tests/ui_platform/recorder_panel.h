// The panel most window tests use, on either backend: loaded from a resource
// written to a temporary directory, shown, its callbacks recording,
// discarded at the end. Each backend's recorder_window.h reaches its window.
#pragma once

#include <string>

#include "recorder_resource.h"
#include "support/temp_file.h"

class RecorderPanel {
  public:
    // Loads and shows the panel and forgets the events showing it raised.
    explicit RecorderPanel(const char *resource = kRecorderResource);
    ~RecorderPanel();
    RecorderPanel(const RecorderPanel &) = delete;
    RecorderPanel &operator=(const RecorderPanel &) = delete;

    int handle() const { return handle_; }
    const std::string &resourcePath() const { return path_; }
    // The control's value as the program reads it, through GetCtrlAttribute.
    std::string value(int control) const;

  private:
    TempDir directory_;
    std::string path_;
    int handle_ = -1;
};
