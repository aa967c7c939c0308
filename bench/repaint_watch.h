// The program's window asked to repaint every millisecond while watched,
// on whichever backend the window is built with, and the times at which it
// did.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

using Clock = std::chrono::steady_clock;

// Lets the panels just shown come up on the screen.
void letTheWindowsShow();

// Escape reaches the panel's window once `milliseconds` have passed and the
// program next takes events, as if the user pressed it.
void pressEscapeAfter(int panel, int milliseconds);

class RepaintWatch {
  public:
    explicit RepaintWatch(int panel);
    ~RepaintWatch();
    RepaintWatch(const RepaintWatch &) = delete;
    RepaintWatch &operator=(const RepaintWatch &) = delete;

    // When the window repainted since the watch began.
    const std::vector<Clock::time_point> &repaints() const;

    struct Eyes;

  private:
    std::unique_ptr<Eyes> eyes_;
};
