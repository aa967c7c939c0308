// window_soak [COUNT]: one run of the window, as a user would keep it open all
// day. COUNT times (10,000 unless given) a data file is dropped onto the
// panel and Calculate is pressed, the two files taking turns; every total
// shown is checked. Prints the resident memory after a warm-up and at every
// tenth of the run, and fails when a total is wrong or the memory after the
// warm-up grows by more than a leak of about 50 bytes an action would.
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/app_state.h"
#include "drop_sequence.h"
#include "offscreen_program.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/qt/panel_window.h"
#include "ui_platform/ui_platform.h"

namespace {

constexpr int kCalculateButton = 4;
constexpr long kWarmUp = 500;
constexpr long kLargestGrowthKiB = 1024;

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct DataFile {
    QByteArray uriList;
    std::string total;
};

DataFile dataFile(const QTemporaryDir &directory, const char *name, const char *contents, const char *total) {
    const QString path = directory.filePath(name);
    std::ofstream(path.toStdString()) << contents;
    return {"file://" + QFile::encodeName(path).toPercentEncoding("/") + "\r\n", total};
}

}  // namespace

int main(int argc, char **argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 10000;
    if (argc > 2 || count <= kWarmUp) {
        std::fprintf(stderr, "usage: window_soak [COUNT], COUNT above %ld\n", kWarmUp);
        return 2;
    }
    if (!startOffscreenProgram(argv[0])) return 1;
    EnableDragAndDrop(panelHandle);
    DisplayPanel(panelHandle);
    PanelWindow *window = panelWindow(panelHandle);
    auto *calculate = qobject_cast<QPushButton *>(window->control(kCalculateButton));
    const QTemporaryDir directory;
    const DataFile files[] = {
        dataFile(directory, "laps.txt", "Laps\n1:30:00\n0:45:30\n2:00:00\n", "4:15:30"),
        dataFile(directory, "takes.txt", "take 1\n  0:00:59 b-roll\n10:00:01\n", "10:01:00"),
    };
    const QPoint onThePath = window->control(PANEL_PATH)->geometry().center();
    long warmKiB = 0;
    long largestKiB = 0;
    char shown[64];
    std::printf("%10s %14s\n", "actions", "resident KiB");
    std::printf("%10d %14ld\n", 0, residentKiB());
    for (long i = 1; i <= count; ++i) {
        const DataFile &file = files[i % 2];
        if (!dragAndDrop(window, onThePath, file.uriList).dropped) {
            std::fprintf(stderr, "drop %ld was refused\n", i);
            return 1;
        }
        calculate->click();
        QCoreApplication::processEvents();
        if (GetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_CTRL_VAL, shown) < 0 || file.total != shown) {
            std::fprintf(stderr, "press %ld showed \"%s\", not %s\n", i, shown, file.total.c_str());
            return 1;
        }
        const long resident = residentKiB();
        if (i == kWarmUp) warmKiB = resident;
        if (i > kWarmUp && resident > largestKiB) largestKiB = resident;
        if (i == kWarmUp || i % (count / 10) == 0) std::printf("%10ld %14ld\n", 2 * i, resident);
    }
    DiscardPanel(panelHandle);
    std::printf(
        "%ld drops and %ld presses; after the warm-up of %ld of each: %ld KiB, at most %ld KiB after it\n",
        count, count, kWarmUp, warmKiB, largestKiB);
    if (largestKiB - warmKiB > kLargestGrowthKiB) {
        std::fprintf(stderr, "resident memory grew by %ld KiB after the warm-up\n", largestKiB - warmKiB);
        return 1;
    }
    return 0;
}
