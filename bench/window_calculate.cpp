// window_calculate [--rounds N] FILE: the window's Calculate on FILE, dropped
// onto the program's panel, shown (on Qt's offscreen platform unless another
// is asked for). Alone, it presses Calculate once and prints the total shown,
// for timing the whole process against durasum-cli.
//
// With --rounds it also totals FILE as durasum-cli does, with durasum-cli's
// own code on this thread, and times the two in N rounds: from the press to
// the total on the screen, and from the open to the sum. Neither one's
// start-up counts, and both read the same cached file in the same process.
// A round runs each twice, as A B B A, the one that goes first taking turns
// from round to round: a load that rises or falls steadily through a round
// falls on both alike, and so does whatever going first or second costs.
// Prints each round (the mean of each one's two), the program's start-up,
// and the medians.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "cli/input_totals.h"
#include "cli/total_text.h"
#include "offscreen_program.h"
#include "ui_platform/ui_platform.h"
#include "window_calculate_cpu.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Spent {
    double wall;
    double cpu;  // the whole process's, on every thread
};

template <typename Work>
Spent timed(Work work) {
    const double cpu = processCpuSeconds();
    const Clock::time_point start = Clock::now();
    work();
    const double wall = secondsSince(start);
    return {wall, processCpuSeconds() - cpu};
}

Spent mean(Spent a, Spent b) { return {(a.wall + b.wall) / 2, (a.cpu + b.cpu) / 2}; }

// Presses Calculate; gives whether a total was shown, in `shown`.
bool calculate(char (&shown)[HMS_TEXT_SIZE]) {
    cmdCalcTime(panelHandle, 0, EVENT_COMMIT, nullptr, 0, 0);
    return GetCtrlAttribute(panelHandle, PANEL_RESULT, ATTR_CTRL_VAL, shown) >= 0 && shown[0] != '\0';
}

// Totals `file` as durasum-cli does; gives whether it could, with the text
// durasum-cli prints in `text`.
bool cliTotal(const char *file, char (&text)[HMS_TEXT_SIZE]) {
    std::int64_t total = 0;
    if (!Total_Inputs(1, &file, &total)) return false;
    Format_Total(total, false, text);
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Calculate and the cli's total in `rounds` rounds; gives the exit status.
int timeRounds(const char *file, int rounds) {
    char shown[HMS_TEXT_SIZE];
    char printed[HMS_TEXT_SIZE];
    // Once each untimed, so that neither round 1 pays for first touches.
    if (!calculate(shown) || !cliTotal(file, printed)) return 1;
    if (std::strcmp(shown, printed) != 0) {
        std::fprintf(stderr, "window_calculate: the window shows %s, durasum-cli %s\n", shown, printed);
        return 1;
    }
    std::vector<double> window;
    std::vector<double> cli;
    std::vector<double> ratios;
    std::vector<double> cpuRatios;
    for (int round = 1; round <= rounds; ++round) {
        bool ok = true;
        Spent w{};
        Spent c{};
        const auto press = [&] { ok = calculate(shown) && ok; };
        const auto total = [&] { ok = cliTotal(file, printed) && ok; };
        if (round % 2 == 1) {
            const Spent first = timed(press);
            c = mean(timed(total), timed(total));
            w = mean(first, timed(press));
        } else {
            const Spent first = timed(total);
            w = mean(timed(press), timed(press));
            c = mean(first, timed(total));
        }
        if (!ok || std::strcmp(shown, printed) != 0) {
            std::fprintf(stderr, "window_calculate: round %d: the window shows %s, durasum-cli %s\n", round,
                         shown, printed);
            return 1;
        }
        std::printf("round %d: calculate %.6f s (cpu %.6f s), cli %.6f s (cpu %.6f s), %.3fx\n", round,
                    w.wall, w.cpu, c.wall, c.cpu, w.wall / c.wall);
        window.push_back(w.wall);
        cli.push_back(c.wall);
        ratios.push_back(w.wall / c.wall);
        cpuRatios.push_back(c.cpu > 0 ? w.cpu / c.cpu : 0);
    }
    const auto [least, most] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf(
        "median: calculate %.4f s, cli %.4f s, calculate / cli %.3fx (rounds %.3fx to %.3fx), cpu %.3fx\n",
        median(window), median(cli), median(ratios), *least, *most, median(cpuRatios));
    std::printf("total: %s\n", shown);
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    const Clock::time_point start = Clock::now();
    int rounds = 0;
    if (argc == 4 && std::strcmp(argv[1], "--rounds") == 0) rounds = std::atoi(argv[2]);
    if (!(argc == 2 || rounds > 0)) {
        std::fputs("usage: window_calculate [--rounds N] FILE\n", stderr);
        return 2;
    }
    char *file = argv[argc - 1];
    if (!startOffscreenProgram(argv[0])) return 1;
    DisplayPanel(panelHandle);
    ProcessDrawEvents();
    char *dropped[] = {file, nullptr};
    PanelCB(panelHandle, EVENT_FILESDROPPED, nullptr, reinterpret_cast<std::intptr_t>(dropped), 0);
    int status = 0;
    if (rounds > 0) {
        std::printf("start-up: %.4f s\n", secondsSince(start));
        status = timeRounds(file, rounds);
    } else {
        char shown[HMS_TEXT_SIZE];
        status = calculate(shown) ? 0 : 1;
        if (status == 0) std::puts(shown);
    }
    DiscardPanel(panelHandle);
    return status;
}
