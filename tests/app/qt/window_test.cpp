// The window's own events: focus changes nothing, Tab goes through the
// controls in order, a screen reader hears why a Calculate gave no total, and
// without a display the program stops at once saying why.
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include "app/app_state.h"
#include "program_window.h"
#include "ui_platform/ui_platform.h"

namespace {

TEST_F(QtProgramWindow, FocusChangesNeitherControl) {
    show(PANEL_PATH, "/home/ann/times.txt");
    show(PANEL_RESULT, "4:15:30");
    QWidget other;
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    window()->activateWindow();
    QCoreApplication::processEvents();
    for (const int control : {PANEL_PATH, kBrowseButton, PANEL_RESULT, kCalculateButton, kResetButton}) {
        window()->control(control)->setFocus();
    }
    EXPECT_EQ(shown(PANEL_PATH), "/home/ann/times.txt");
    EXPECT_EQ(shown(PANEL_RESULT), "4:15:30");
}

TEST_F(QtProgramWindow, TabGoesFromThePathToBrowseCalculateResetAndTheTotal) {
    window()->activateWindow();
    QCoreApplication::processEvents();
    window()->control(PANEL_PATH)->setFocus();
    std::vector<QWidget *> visited{QApplication::focusWidget()};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited,
              (std::vector<QWidget *>{window()->control(PANEL_PATH), window()->control(kBrowseButton),
                                      window()->control(kCalculateButton), window()->control(kResetButton),
                                      window()->control(PANEL_RESULT)}));
}

// What AT-SPI hands a screen reader for the total field after a Calculate
// that gave no total: its caption as the name, no value, and the reason.
TEST_F(QtProgramWindow, AScreenReaderReadsTheReasonAsTheTotalsDescription) {
    show(PANEL_PATH, utf8_of(files_.path() / "absent.txt"));
    press(kCalculateButton);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(window()->control(PANEL_RESULT));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), "Total (h:mm:ss)");
    EXPECT_EQ(field->text(QAccessible::Value), "");
    EXPECT_EQ(field->text(QAccessible::Description), "Cannot read: no such file");
    press(kResetButton);
    EXPECT_EQ(field->text(QAccessible::Description), "");
}

TEST(ProgramStart, WithoutADisplayStopsWithOneLineSayingWhy) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(DURASUM_PROGRAM, {});
    ASSERT_TRUE(program.waitForFinished(-1));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 255);
    EXPECT_EQ(program.readAllStandardError(), "durasum: cannot open a display: DISPLAY is not set\n");
}

}  // namespace
