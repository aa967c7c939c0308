// The program's panel driven as a user would, on whichever backend the tests
// are built with: the same tests of the program run on every backend.
#pragma once

#include <memory>
#include <string>
#include <vector>

// Clicks `button` of `panel`.
void clickButton(int panel, int button);

// Presses Enter with the keyboard focus in `control`, the window active.
void pressEnterIn(int panel, int control);

// Drops the files at `paths` onto `control` as the desktop does; false when
// the window refused the drop.
bool dropFiles(int panel, int control, const std::vector<std::string> &paths);

// Whether the panel's window is shown on the screen.
bool isShown(int panel);

// Takes the events that wait, through the program's own loop, and returns.
void settle();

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

    int looks() const;
    int looksAtTheWaitCursor() const;
    int repaints() const;

    struct Eyes;

  private:
    std::unique_ptr<Eyes> eyes_;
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

// What the user does in the next file dialog the program opens: choose the
// file at `path`, or cancel when `path` is empty.
class NextFileDialogChoice {
  public:
    explicit NextFileDialogChoice(std::string path);
    ~NextFileDialogChoice();
    NextFileDialogChoice(const NextFileDialogChoice &) = delete;
    NextFileDialogChoice &operator=(const NextFileDialogChoice &) = delete;

    bool wasSeen() const;

  private:
    struct Hands;
    std::unique_ptr<Hands> hands_;
};
