#include "ui_platform/qt/runtime.h"

#include <QApplication>
#include <cstdio>

#include "ui_platform/qt/display_probe.h"
#include "ui_platform/ui_platform.h"

namespace {

// QApplication keeps a reference to its argument count for its whole life.
int argumentCount = 0;
char *noArguments[] = {nullptr};

}  // namespace

bool uiStarted() { return QCoreApplication::instance() != nullptr; }

int InitCVIRTEEx(void *, char **argv, void *) {
    if (uiStarted()) return 1;
    const std::string problem = displayProblem(argv);
    if (!problem.empty()) {
        std::fprintf(stderr, "durasum: cannot open a display: %s\n", problem.c_str());
        return 0;
    }
    if (argv == nullptr) argv = noArguments;
    while (argv[argumentCount] != nullptr) ++argumentCount;
    // The application lives for the rest of the run, reachable through
    // QCoreApplication::instance(); it is not destroyed, since windows the
    // program has not discarded would then outlive it.
    auto *application = new QApplication(argumentCount, argv);
    // Only QuitUserInterface ends the loop: the program decides what a close
    // request means.
    application->setQuitOnLastWindowClosed(false);
    return 1;
}

int RunUserInterface() {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    return QApplication::exec();
}

int QuitUserInterface(int code) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    QCoreApplication::exit(code);
    return 0;
}
