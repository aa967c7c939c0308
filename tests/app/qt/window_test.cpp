// The window's own events: focus changes nothing, Tab goes through the
// controls in order, and without a display the program stops at once saying
// why.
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
    // A second window takes the activation away, so that the panel's window both loses it and gets
    // it back. Events are processed after each step to let the change arrive.
    QWidget other;
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    window()->activateWindow();
    QCoreApplication::processEvents();
    // Each setFocus also takes the focus from the control before, so both gaining and losing it
    // are tried.
    for (const int control : {PANEL_PATH, kBrowseButton, PANEL_RESULT, kCalculateButton, kResetButton}) {
        window()->control(control)->setFocus();
    }
    EXPECT_EQ(shown(PANEL_PATH), "/home/ann/times.txt");
    EXPECT_EQ(shown(PANEL_RESULT), "4:15:30");
}

TEST_F(QtProgramWindow, TabGoesFromThePathToBrowseCalculateResetAndTheTotal) {
    // QApplication::focusWidget() is null while no window of the application is active, and the
    // key clicks below need a widget.
    window()->activateWindow();
    QCoreApplication::processEvents();
    window()->control(PANEL_PATH)->setFocus();
    std::vector<QWidget *> visited{QApplication::focusWidget()};
    for (int i = 0; i < 4; ++i) {
        // The key goes to whichever widget has the focus now, so each Tab starts where the last
        // one ended. Four Tabs after the path make five entries.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited,
              (std::vector<QWidget *>{window()->control(PANEL_PATH), window()->control(kBrowseButton),
                                      window()->control(kCalculateButton), window()->control(kResetButton),
                                      window()->control(PANEL_RESULT)}));
}

TEST(ProgramStart, WithoutADisplayStopsWithOneLineSayingWhy) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since it could name a platform that needs no display, such as
    // offscreen, and the program would then start.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(DURASUM_PROGRAM, {});
    ASSERT_TRUE(program.waitForFinished(-1));
    // Tells an orderly stop from a crash: Qt by itself aborts when it can start no platform.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    // Only the low eight bits of an exit status reach the parent here, so -1 would also be seen as
    // 255.
    EXPECT_EQ(program.exitCode(), 255);
    // The whole of standard error is compared, so one further line from Qt would fail the test.
    EXPECT_EQ(program.readAllStandardError(), "durasum: cannot open a display: DISPLAY is not set\n");
}

}  // namespace
