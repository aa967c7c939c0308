#include "program_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include "app/app_state.h"
#include "test_files.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"

Program::Program() {
    panelHandle = LoadPanel(0, "Durasum.uir", 1);
    EnableDragAndDrop(panelHandle);
    DisplayPanel(panelHandle);
}

Program::~Program() {
    DiscardPanel(panelHandle);
    panelHandle = -1;
}

PanelWindow *Program::window() const { return panelWindow(panelHandle); }

std::string Program::shown(int control) const {
    std::string value(UI_MAX_PATH_SIZE, '\0');
    EXPECT_EQ(GetCtrlAttributeText(panelHandle, control, ATTR_CTRL_VAL, value.data(), value.size()), 0);
    return value.c_str();
}

void Program::show(int control, const std::string &bytes) {
    ASSERT_EQ(SetCtrlAttribute(panelHandle, control, ATTR_CTRL_VAL, bytes.c_str()), 0);
}

void Program::press(int button) {
    ASSERT_NE(window(), nullptr);
    QTest::mouseClick(qobject_cast<QPushButton *>(window()->control(button)), Qt::LeftButton);
}

QByteArray Program::dataFile(const QString &name, const QByteArray &contents) {
    const QByteArray path = pathBytes(QDir(directory_.path()).filePath(name));
    writeFile(path, contents);
    return path;
}

void Program::showEarlierTotal() {
    show(PANEL_PATH, dataFile("earlier.txt", "0:00:05\n0:00:07\n").toStdString());
    press(kCalculateButton);
    ASSERT_EQ(shown(PANEL_RESULT), "0:00:12");
}
