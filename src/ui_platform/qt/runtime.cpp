// Qt's application, its event loop, the screen's room and where the program
// is.
#include <QApplication>
#include <QFile>
#include <QScreen>

#include "ui_platform/backend.h"
#include "ui_platform/qt/display_probe.h"
#include "ui_platform/qt/program_icon.h"

namespace {

// QApplication keeps a reference to its argument count for its whole life.
int argumentCount = 0;
char *noArguments[] = {nullptr};

}  // namespace

bool startBackend(char **argv, std::string &problem) {
    const std::string display = displayProblem(argv);
    if (!display.empty()) {
        problem = "cannot open a display: " + display;
        return false;
    }
    if (argv == nullptr) argv = noArguments;
    while (argv[argumentCount] != nullptr) ++argumentCount;
    // The application lives for the rest of the run, reachable through
    // QCoreApplication::instance(); it is not destroyed, since windows the
    // program has not discarded would then outlive it.
    auto *application = new QApplication(argumentCount, argv);
    releaseDisplayProbe();
    // Only QuitUserInterface ends the loop: the program decides what a close
    // request means.
    application->setQuitOnLastWindowClosed(false);
    // The desktop matches the windows to the program's desktop entry, and
    // shows them with the same icon as its menus.
    QGuiApplication::setDesktopFileName(QStringLiteral(DURASUM_APP_ID));
    QApplication::setWindowIcon(programIcon());
    return true;
}

int runEventLoop() { return QApplication::exec(); }

void quitEventLoop(int code) { QCoreApplication::exit(code); }

void soundWarning() { QApplication::beep(); }

// Qt's units are the panel's: it scales them to the screen's DPI itself.
bool screenWorkArea(int &width, int &height) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return false;
    const QRect area = screen->availableGeometry();
    width = area.width();
    height = area.height();
    return true;
}

std::string programDirectory() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}
