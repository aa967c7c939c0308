// Qt's application, its event loop, the screen's room and where the program
// is.
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QScreen>

#include "ui_platform/backend.h"
#include "ui_platform/qt/display_probe.h"
#include "ui_platform/qt/end_signals.h"
#include "ui_platform/qt/program_icon.h"
#include "ui_platform/qt/qt_messages.h"
#include "ui_platform/qt/start_resources.h"

namespace {

// QApplication keeps a reference to its argument count for its whole life.
int argumentCount = 0;
char *noArguments[] = {nullptr};

// Platforms that give no window on any screen: used only when asked for by
// name, never as Qt's fallback from a platform that failed.
bool showsNoWindow(const QString &platform) {
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ||
           platform == QLatin1String("minimalegl") || platform == QLatin1String("vnc");
}

// What keeps the Qt that has started from giving a window, or an empty text.
// `requested` is the platform asked for first, if any.
std::string startedQtProblem(const std::string &requested) {
    const QString platform = QGuiApplication::platformName();
    if (QGuiApplication::primaryScreen() == nullptr) {
        return "Qt's " + platform.toStdString() + " platform has no screen";
    }
    if (showsNoWindow(platform) && platform.toStdString() != requested) {
        return "Qt fell back to its " + platform.toStdString() +
               " platform, which shows no window; it is used only when named first";
    }
    return {};
}

}  // namespace

bool startBackend(char **argv, std::string &problem) {
    if (argv == nullptr) argv = noArguments;
    takeQtMessages();
    const std::string resources = startResourcesProblem();
    if (!resources.empty()) {
        problem = "cannot start: " + resources;
        return false;
    }
    const std::string display = displayProblem(argv);
    if (!display.empty()) {
        problem = "cannot open a display: " + display;
        return false;
    }
    // Read before Qt takes its options out of argv.
    const std::string requested = requestedPlatform(argv);
    while (argv[argumentCount] != nullptr) ++argumentCount;
    // The application lives for the rest of the run, reachable through
    // QCoreApplication::instance(); it is not destroyed, since windows the
    // program has not discarded would then outlive it.
    auto *application = new QApplication(argumentCount, argv);
    releaseDisplayProbe();
    const std::string started = startedQtProblem(requested);
    if (!started.empty()) {
        problem = "cannot open a display: " + started;
        return false;
    }
    qtStarted();
    takeEndSignals();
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

// Qt draws a unit as devicePixelRatio device pixels, and text by the
// logical DPI on top of that (QT_FONT_DPI sets it).
bool screenScale(double &controls, double &text) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return false;
    controls = screen->devicePixelRatio();
    text = controls * screen->logicalDotsPerInch() / 96;
    return true;
}

// QLocale() is the system's locale unless the program has set another, and
// gives the user's preferred languages first, as "ko-KR".
std::string userInterfaceLanguage() {
    const QStringList preferred = QLocale().uiLanguages();
    const QString first = preferred.isEmpty() ? QStringLiteral("en") : preferred.first();
    return first.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower().toStdString();
}

std::string programDirectory() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}
