// busy_window FILE [STOP_MS]: how the window behaves during a long
// Calculate. The program's Calculate runs on FILE in a shown panel while the
// window is asked to repaint every millisecond (and Escape is pressed after
// STOP_MS, when given); prints how long Calculate kept the window busy, how
// many times it repainted meanwhile, the longest time between two repaints
// (from the start, and to the end), and the total shown.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/app_state.h"
#include "repaint_watch.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"

namespace {

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2 && argc != 3) {
        std::fputs("usage: busy_window FILE [STOP_MS]\n", stderr);
        return 2;
    }
    char *ownArguments[] = {argv[0], nullptr};
    if (InitCVIRTEEx(nullptr, ownArguments, nullptr) == 0) return 1;
    panelHandle = LoadPanel(0, "Durasum.uir", 1);
    if (panelHandle < 0) return 1;
    DisplayPanel(panelHandle);
    letTheWindowsShow();
    SetCtrlAttribute(panelHandle, PANEL_PATH, ATTR_CTRL_VAL, argv[1]);
    std::vector<Clock::time_point> repaints;
    Clock::time_point start;
    Clock::time_point end;
    {
        const RepaintWatch watch(panelHandle);
        if (argc == 3) pressEscapeAfter(panelHandle, std::atoi(argv[2]));
        start = Clock::now();
        cmdCalcTime(panelHandle, 0, EVENT_COMMIT, nullptr, 0, 0);
        end = Clock::now();
        repaints = watch.repaints();
    }
    Clock::duration longest = Clock::duration::zero();
    Clock::time_point last = start;
    for (const Clock::time_point t : repaints) {
        longest = std::max(longest, t - last);
        last = t;
    }
    longest = std::max(longest, end - last);
    char shown[64];
    if (GetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_CTRL_VAL, shown) < 0) return 1;
    std::printf("busy %.3f s, %zu repaints, longest gap %.1f ms, total %s\n",
                milliseconds(end - start) / 1000, repaints.size(), milliseconds(longest), shown);
    DiscardPanel(panelHandle);
    return 0;
}
