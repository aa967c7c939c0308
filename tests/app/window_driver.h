// The program's panel driven as a user would, on whichever backend the tests
// are built with: the same tests of the program run on every backend. The
// layer's driver (clicks, drops, the file dialog) serves it too.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "panel_driver.h"

// Runs the program's event loop until the program ends it; gives the loop's
// result, or 1 when nothing has ended it after half a minute.
int runTheLoop();

// What the user does next, queued now: it reaches the window, in the order
// queued, once the program next takes events, which may be inside a callback
// started meanwhile (a long Calculate).
enum class Key { enter, escape };
void queueClick(int panel, int button);
void queueKey(int panel, int control, Key key);
void queueAltKey(int panel, int control, char letter);  // as for a mnemonic
void queueClose(int panel);                             // as the window manager asks

// Runs `action` once `milliseconds` have passed, as soon as the program then
// takes events: what the user does later in a long Calculate.
void later(int milliseconds, std::function<void()> action);

// Whether the program's windows show the wait cursor.
bool showsWaitCursor();

// The panel's window watched while the program works: every few
// milliseconds that the program takes events, the watch notes whether the
// wait cursor shows (with the pointer over the window, where the system
// lets a test move it) and asks the window to repaint. It counts the
// repaints.
class BusyWatch {
  public:
    explicit BusyWatch(int panel);
    ~BusyWatch();
    BusyWatch(const BusyWatch &) = delete;
    BusyWatch &operator=(const BusyWatch &) = delete;

    int looks() const { return seen_->looks; }
    int looksAtTheWaitCursor() const { return seen_->waiting; }
    int repaints() const { return seen_->paints; }
    // The longest time between two looks, or from the watch's start to its
    // first: how long the window went without taking events.
    double longestPauseMs() const {
        return std::chrono::duration<double, std::milli>(seen_->longestPause).count();
    }

    // What the backend's eyes have seen.
    struct Seen {
        std::chrono::steady_clock::time_point lastLook = std::chrono::steady_clock::now();
        std::chrono::steady_clock::duration longestPause{};
        int looks = 0;
        int waiting = 0;
        int paints = 0;

        void look() {
            const auto now = std::chrono::steady_clock::now();
            longestPause = std::max(longestPause, now - lastLook);
            lastLook = now;
            ++looks;
            if (showsWaitCursor()) ++waiting;
        }
    };
    struct Eyes;  // : Seen

  private:
    std::unique_ptr<Eyes> eyes_;
    const Seen *seen_;
};

// A small window of the test's own, as a tooltip is, that closes itself
// once the program next takes events.
class SelfClosingWindow {
  public:
    SelfClosingWindow();
    ~SelfClosingWindow();
    SelfClosingWindow(const SelfClosingWindow &) = delete;
    SelfClosingWindow &operator=(const SelfClosingWindow &) = delete;

    bool isShown() const;

  private:
    struct Hands;
    std::unique_ptr<Hands> hands_;
};
