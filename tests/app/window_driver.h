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

// Asks for the panel's window to be closed, as the window manager does, and
// runs the program's event loop until the program ends it; gives the loop's
// result.
int closeAndRunTheLoop(int panel);

// Whether the panel's window is shown on the screen.
bool isShown(int panel);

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
