// A loaded panel's window driven as a user and the system would drive it, on
// whichever backend the tests are built with (qt/ or win32/ beside this
// header): the layer's tests and the program's run the same cases on both.
// Panels and controls are named by handle and id, texts are UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Takes the events that wait, through the program's own loop, and returns.
void settle();

// Makes the panel's window the active one.
void activate(int panel);

// Moves the keyboard focus to `control`.
void focusOn(int panel, int control);
// Whether `control` is where the keyboard focus is, or goes back to when the
// window is next active.
bool holdsFocus(int panel, int control);

// Clicks `button` of `panel`.
void clickButton(int panel, int button);

// Presses and releases `key` with the focus in `control`, the window active.
enum class PanelKey { returnKey, keypadEnter, escape, letterA };
void pressKey(int panel, int control, PanelKey key);

// Drops the files at `paths` onto `control` as the desktop does; false when
// the window refused the drop.
bool dropFiles(int panel, int control, const std::vector<std::string> &paths);

// Whether the panel's window is shown on the screen.
bool isShown(int panel);

// The text `control` shows the user, which the display rule may have made of
// other bytes than its value; the placeholder a text control shows while it
// is empty; the title of the panel's window.
std::string shownText(int panel, int control);
std::string shownPlaceholder(int panel, int control);
std::string shownTitle(int panel);

// What a screen reader reads for `control` through the platform's
// accessibility interface (Qt's, which AT-SPI hands on; MSAA on Windows),
// asked afresh as a screen reader asks after a change.
struct ScreenReading {
    std::string name;
    std::string value;
    std::string description;
};
ScreenReading screenReading(int panel, int control);

// What a screen reader asks of `control` through the platform's
// accessibility interface (Qt's, which AT-SPI's calls reach; MSAA on
// Windows), on the window's thread, as the platform hands its calls on: to
// press a button (AT-SPI's Press, MSAA's default action), to give a control
// the focus (AT-SPI's SetFocus, MSAA's accSelect), to set a text control's
// whole text (AT-SPI's SetTextContents, MSAA's put_accValue) or to insert a
// text at its start (AT-SPI's InsertText; through MSAA, by setting the whole
// value).
enum class ReaderAsk { press, takeFocus, setText, insertText };
void readerAsks(int panel, int control, ReaderAsk ask, const std::string &utf8 = {});
// Takes the events that wait until what a screen reader asked has landed:
// a press may land a moment after it was asked for.
void settleScreenReader();

// The caption the window shows for `control`: a button's text, a text
// control's label; with its & mnemonic mark.
std::string shownCaption(int panel, int control);

// Each way in which this platform asks a window to close.
struct CloseRequest {
    const char *name;
    void (*request)(int panel);
};
const std::vector<CloseRequest> &closeRequests();

// `bytes` decoded by the backend's own code page 949 table.
std::string decodedCp949(std::string_view bytes);

// A top-level window of the test's own, shown, which can take the
// activation from a panel.
class AnotherWindow {
  public:
    AnotherWindow();
    ~AnotherWindow();
    AnotherWindow(const AnotherWindow &) = delete;
    AnotherWindow &operator=(const AnotherWindow &) = delete;

    void activate();

    struct Hands;

  private:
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
