/*
 * Keeps the one flag that says whether the user interface has started, and leaves the platform's
 * work to the backend functions. InitCVIRTEEx sets the flag only once startBackend has succeeded,
 * and nothing clears it.
 */
#include "ui_platform/runtime.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui_platform/backend.h"
#include "ui_platform/ui_platform.h"

namespace {

bool started = false;

}  // namespace

bool uiStarted() { return started; }

void writeStartProblem(const std::string &problem) {
    std::fprintf(stderr, "durasum: %s\n", problem.c_str());
    std::fflush(stderr);
}

int InitCVIRTEEx(void *, char **argv, void *) {
    // A second call succeeds without touching `argv` or the backend.
    if (started) return 1;
    std::string problem;
    if (!startBackend(argv, problem)) {
        writeStartProblem(problem);
        return 0;
    }
    started = true;
    return 1;
}

const char *GetUserInterfaceLanguage() {
    static std::string language;
    language = started ? userInterfaceLanguage() : std::string();
    return language.c_str();
}

int RunUserInterface() {
    if (!started) return UI_ERR_NOT_STARTED;
    return runEventLoop();
}

int QuitUserInterface(int code) {
    if (!started) return UI_ERR_NOT_STARTED;
    quitEventLoop(code);
    return 0;
}

void ExitUserInterface(int code) {
    if (started) endBackend();
    // Flushes every open output stream, since _Exit is not bound to do so.
    std::fflush(nullptr);
    // Not exit(): it would destroy static objects that a work left running
    // may still be using.
    std::_Exit(code);
}
