// The recording panel, reached through its Qt widgets.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "recorder_panel.h"
#include "ui_platform/qt/panel_window.h"

class RecorderWindow : public RecorderPanel {
  public:
    using RecorderPanel::RecorderPanel;

    PanelWindow *window() const;
    QLineEdit *text(int id) const;
    QPushButton *button(int id) const;
};
