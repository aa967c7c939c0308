#include "program_fixture.h"

#include "app/app_state.h"
#include "ui_platform/ui_platform.h"
#include "window_driver.h"

ProgramWindow::ProgramWindow() {
    panelHandle = LoadPanel(0, "Durasum.uir", 1);
    EnableDragAndDrop(panelHandle);
    DisplayPanel(panelHandle);
}

ProgramWindow::~ProgramWindow() {
    DiscardPanel(panelHandle);
    panelHandle = -1;
}

namespace {

std::string attributeText(int control, int attribute) {
    std::string value(UI_MAX_PATH_SIZE, '\0');
    EXPECT_EQ(GetCtrlAttributeText(panelHandle, control, attribute, value.data(), value.size()), 0);
    // Going through c_str() ends the string at the first NUL; the whole buffer, padded with NULs,
    // would equal no expected text.
    return value.c_str();
}

}  // namespace

std::string ProgramWindow::shown(int control) const { return attributeText(control, ATTR_CTRL_VAL); }

std::string ProgramWindow::placeholder(int control) const {
    return attributeText(control, ATTR_PLACEHOLDER_TEXT);
}

std::string ProgramWindow::resourceText(const char *name) const {
    const std::string text = GetPanelText(panelHandle, name);
    EXPECT_NE(text, "") << "the resource has no text \"" << name << "\"";
    return text;
}

void ProgramWindow::show(int control, const std::string &bytes) {
    ASSERT_EQ(SetCtrlAttribute(panelHandle, control, ATTR_CTRL_VAL, bytes.c_str()), 0);
}

void ProgramWindow::press(int button) { clickButton(panelHandle, button); }

std::string ProgramWindow::writeDataFile(const std::string &name, const std::string &contents) {
    return files_.write(name, contents);
}

void ProgramWindow::showEarlierTotal() {
    show(PANEL_PATH, writeDataFile("earlier.txt", "0:00:05\n0:00:07\n"));
    press(kCalculateButton);
    // 5 s and 7 s make 12 s. A failed ASSERT returns from this helper only, so the calling test
    // still goes on.
    ASSERT_EQ(shown(PANEL_RESULT), "0:00:12");
}
