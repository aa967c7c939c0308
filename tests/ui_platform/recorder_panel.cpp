/*
 * Loads the resource from a file, shows the panel and settles before clearing the record, because
 * events still queued from showing would otherwise land in the test's own record. The destructor
 * discards the panel.
 */
#include "recorder_panel.h"

#include <gtest/gtest.h>

#include "panel_driver.h"
#include "recording_callbacks.h"
#include "ui_platform/ui_platform.h"

RecorderPanel::RecorderPanel(const char *resource) : path_(directory_.write("recorder.uir", resource)) {
    handle_ = LoadPanel(0, path_.c_str(), 1);
    DisplayPanel(handle_);
    settle();
    recordedEvents().clear();
}

RecorderPanel::~RecorderPanel() { DiscardPanel(handle_); }

std::string RecorderPanel::value(int control) const {
    // The value and its ending null must fit in these 256 bytes.
    char value[256];
    EXPECT_EQ(GetCtrlAttribute(handle_, control, ATTR_CTRL_VAL, value), 0);
    return value;
}
