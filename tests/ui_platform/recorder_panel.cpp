#include "recorder_panel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "recording_callbacks.h"
#include "test_files.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"

RecorderPanel::RecorderPanel() : path_(pathBytes(directory_.filePath("recorder.uir"))) {
    writeFile(path_, kRecorderResource);
    handle_ = LoadPanel(0, path_.constData(), 1);
    DisplayPanel(handle_);
    QCoreApplication::processEvents();
    recordedEvents().clear();
}

RecorderPanel::~RecorderPanel() { DiscardPanel(handle_); }

PanelWindow *RecorderPanel::window() const { return panelWindow(handle_); }

QLineEdit *RecorderPanel::text(int id) const {
    return window() == nullptr ? nullptr : qobject_cast<QLineEdit *>(window()->control(id));
}

std::string RecorderPanel::value(int control) const {
    char value[256];
    EXPECT_EQ(GetCtrlAttribute(handle_, control, ATTR_CTRL_VAL, value), 0);
    return value;
}

QPushButton *RecorderPanel::button(int id) const {
    return window() == nullptr ? nullptr : qobject_cast<QPushButton *>(window()->control(id));
}
