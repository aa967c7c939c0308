// busy_window FILE: how the window behaves during a long Calculate. The
// program's Calculate runs on FILE in a shown panel while a timer asks the
// window to repaint every millisecond; prints how long Calculate kept the
// window busy, how many times it repainted meanwhile, the longest time
// between two repaints (from the start, and to the end), and the total shown.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/app_state.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/qt/panel_window.h"
#include "ui_platform/ui_platform.h"

namespace {

using Clock = std::chrono::steady_clock;

class PaintTimes : public QObject {
  public:
    std::vector<Clock::time_point> times;

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) times.push_back(Clock::now());
        return false;
    }
};

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fputs("usage: busy_window FILE\n", stderr);
        return 2;
    }
    char *qtArguments[] = {argv[0], nullptr};
    if (InitCVIRTEEx(nullptr, qtArguments, nullptr) == 0) return 1;
    panelHandle = LoadPanel(0, "Durasum.uir", 1);
    if (panelHandle < 0) return 1;
    DisplayPanel(panelHandle);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    SetCtrlAttribute(panelHandle, PANEL_PATH, ATTR_CTRL_VAL, argv[1]);
    QWidget *window = panelWindow(panelHandle);
    PaintTimes paints;
    window->installEventFilter(&paints);
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [window] { window->update(); });
    ticker.start();
    const Clock::time_point start = Clock::now();
    cmdCalcTime(panelHandle, 0, EVENT_COMMIT, nullptr, 0, 0);
    const Clock::time_point end = Clock::now();
    ticker.stop();
    Clock::duration longest = Clock::duration::zero();
    Clock::time_point last = start;
    for (const Clock::time_point t : paints.times) {
        longest = std::max(longest, t - last);
        last = t;
    }
    longest = std::max(longest, end - last);
    char shown[64];
    if (GetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_CTRL_VAL, shown) < 0) return 1;
    std::printf("busy %.3f s, %zu repaints, longest gap %.1f ms, total %s\n",
                milliseconds(end - start) / 1000, paints.times.size(), milliseconds(longest), shown);
    DiscardPanel(panelHandle);
    return 0;
}
