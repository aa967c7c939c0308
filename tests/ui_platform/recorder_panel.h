// The panel most window tests use: loaded from a resource written to a
// temporary directory, its callbacks recording, discarded at the end.
#pragma once

#include <QByteArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>

#include "recorder_resource.h"
#include "ui_platform/qt/panel_window.h"

class RecorderPanel {
  public:
    // Loads and shows the panel and forgets the events showing it raised.
    RecorderPanel();
    ~RecorderPanel();
    RecorderPanel(const RecorderPanel &) = delete;
    RecorderPanel &operator=(const RecorderPanel &) = delete;

    int handle() const { return handle_; }
    const QByteArray &resourcePath() const { return path_; }
    PanelWindow *window() const;
    QLineEdit *text(int id) const;
    QPushButton *button(int id) const;
    // The control's value as the program reads it, through GetCtrlAttribute.
    std::string value(int control) const;

  private:
    QTemporaryDir directory_;
    QByteArray path_;
    int handle_ = -1;
};
