#include "recorder_window.h"

#include <gtest/gtest.h>

#include "recording_callbacks.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"
#include "ui_platform/win32/panel_window.h"
#include "window_messages.h"

RecorderWindow::RecorderWindow(const char *resource) {
    handle_ = LoadPanel(0, directory_.write("recorder.uir", resource).c_str(), 1);
    DisplayPanel(handle_);
    settle();
    recordedEvents().clear();
}

RecorderWindow::~RecorderWindow() { DiscardPanel(handle_); }

HWND RecorderWindow::window() const {
    const PanelWindow *panel = panelWindow(handle_);
    return panel == nullptr ? nullptr : panel->window();
}

HWND RecorderWindow::control(int id) const {
    const PanelWindow *panel = panelWindow(handle_);
    return panel == nullptr ? nullptr : panel->control(id);
}

std::string RecorderWindow::value(int control) const {
    char value[256];
    EXPECT_EQ(GetCtrlAttribute(handle_, control, ATTR_CTRL_VAL, value), 0);
    return value;
}
