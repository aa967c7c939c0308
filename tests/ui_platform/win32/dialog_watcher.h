// Driving the system's modal file dialog from a thread of the test's own, as
// a user would: the dialog runs its own loop on the program's thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

class NextFileDialog {
  public:
    // Once a file dialog of this process is up, `look` runs on the watching
    // thread, then `act`, and `act` again while the dialog stays up; `act`
    // must close it.
    explicit NextFileDialog(std::function<void(HWND dialog)> act, std::function<void(HWND dialog)> look = {});
    ~NextFileDialog();
    NextFileDialog(const NextFileDialog &) = delete;
    NextFileDialog &operator=(const NextFileDialog &) = delete;

    bool wasSeen() const { return seen_; }

  private:
    std::atomic<bool> seen_ = false;
    std::atomic<bool> stop_ = false;
    std::thread watcher_;
};

// What the user's hands do in the dialog.
void typeFileName(HWND dialog, const std::string &utf8);
void pressAccept(HWND dialog);
void pressCancel(HWND dialog);
std::wstring acceptLabel(HWND dialog);
