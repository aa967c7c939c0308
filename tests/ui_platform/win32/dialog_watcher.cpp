/*
 * Works a modal file dialog from a second thread, since the thread that opened it is busy in the
 * dialog's own loop. The watcher polls the top-level windows until a fitting dialog appears, lets
 * the caller look once, then repeats the caller's action until the window is gone. The helpers
 * below are what such an action is made of, and they reach the dialog through window messages
 * alone.
 */
#include "dialog_watcher.h"

#include <chrono>

#include "durations/input/wide_text.h"

namespace {

constexpr int kFileNameEdit = 0x480;   // edt1
constexpr int kFileNameCombo = 0x47C;  // cmb13, which holds the edit on some systems
constexpr wchar_t kDialogClass[] = L"#32770";

// Returning TRUE goes on to the next window; FALSE ends the enumeration with the match stored
// through `found`. Requiring an OK button and visibility passes over other windows of the same
// class.
BOOL CALLBACK findDialog(HWND window, LPARAM found) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[16] = L"";
    GetClassNameW(window, name, 16);
    if (process != GetCurrentProcessId() || lstrcmpW(name, kDialogClass) != 0 || !IsWindowVisible(window) ||
        GetDlgItem(window, IDOK) == nullptr) {
        return TRUE;
    }
    *reinterpret_cast<HWND *>(found) = window;
    return FALSE;
}

HWND fileNameEdit(HWND dialog) {
    const HWND edit = GetDlgItem(dialog, kFileNameEdit);
    if (edit != nullptr) return edit;
    const HWND combo = GetDlgItem(dialog, kFileNameCombo);
    return combo == nullptr ? nullptr : FindWindowExW(combo, nullptr, L"Edit", nullptr);
}

}  // namespace

// The acting is done again until the dialog is gone: a press made while the
// dialog is still setting itself up can be lost.
NextFileDialog::NextFileDialog(std::function<void(HWND)> act, std::function<void(HWND)> look)
    : watcher_([this, act = std::move(act), look = std::move(look)] {
          // One deadline covers both the search and the acting.
          const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(40);
          HWND dialog = nullptr;
          while (!stop_ && dialog == nullptr && std::chrono::steady_clock::now() < giveUp) {
              EnumWindows(findDialog, reinterpret_cast<LPARAM>(&dialog));
              if (dialog == nullptr) Sleep(20);
          }
          if (dialog == nullptr) return;
          seen_ = true;
          if (look) look(dialog);
          while (IsWindow(dialog) && std::chrono::steady_clock::now() < giveUp) {
              act(dialog);
              // Waits up to 50 times 20 ms, about a second, before acting again, and leaves early
              // once the dialog closes.
              for (int wait = 0; wait < 50 && IsWindow(dialog); ++wait) Sleep(20);
          }
      }) {}

NextFileDialog::~NextFileDialog() {
    // This ends a search that has found nothing yet; once a dialog is found, the join lasts until
    // it closes or the deadline passes.
    stop_ = true;
    watcher_.join();
}

void typeFileName(HWND dialog, const std::string &utf8) {
    // Sent, not posted: the converted text is a temporary that must live until the edit has taken
    // it.
    SendMessageW(fileNameEdit(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Utf16_Of(utf8).c_str()));
}

// Posted, so the watching thread does not wait while the dialog handles the click.
void pressAccept(HWND dialog) { PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0); }

void pressCancel(HWND dialog) { PostMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0); }

std::wstring acceptLabel(HWND dialog) {
    wchar_t label[64] = L"";
    GetDlgItemTextW(dialog, IDOK, label, 64);
    return label;
}
