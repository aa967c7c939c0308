// A timer cannot fire every millisecond: a thread of its own invalidates
// the window, as another window moving over it would.
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <thread>

#include "repaint_watch.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/win32/panel_window.h"

// Returns once the queue is empty; WM_PAINT comes after other posted messages, so pending paints
// are handled before that.
void letTheWindowsShow() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

namespace {

// A timer callback gets no user data, so the target waits here; a second call before the first
// fires redirects both.
HWND escapeTo = nullptr;

void CALLBACK pressEscape(HWND, UINT, UINT_PTR timer, DWORD) {
    // SetTimer repeats until killed, and one Escape is wanted.
    KillTimer(nullptr, timer);
    PostMessageW(escapeTo, WM_KEYDOWN, VK_ESCAPE, 1);
}

}  // namespace

void pressEscapeAfter(int panel, int milliseconds) {
    escapeTo = panelWindow(panel)->window();
    SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), pressEscape);
}

struct RepaintWatch::Eyes {
    HWND window;
    std::vector<Clock::time_point> times;
    // Atomic because the destructor clears it while the invalidator thread reads it.
    std::atomic<bool> watching{true};
    std::thread invalidator;
};

namespace {

// Runs on the window's own thread; the invalidator never touches times, so the vector needs no
// lock.
LRESULT CALLBACK notePaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR eyes) {
    if (message == WM_PAINT) reinterpret_cast<RepaintWatch::Eyes *>(eyes)->times.push_back(Clock::now());
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

RepaintWatch::RepaintWatch(int panel) : eyes_(new Eyes) {
    Eyes *eyes = eyes_.get();
    eyes->window = panelWindow(panel)->window();
    // The subclass goes in before the thread starts, so the first paint it causes is already
    // counted.
    SetWindowSubclass(eyes->window, notePaints, 0, reinterpret_cast<DWORD_PTR>(eyes));
    eyes->invalidator = std::thread([eyes] {
        while (eyes->watching) {
            InvalidateRect(eyes->window, nullptr, TRUE);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

// The thread is joined before its Eyes go, as destroying a joinable std::thread ends the program.
// The subclass comes off here too, since it holds a raw pointer to the same Eyes.
RepaintWatch::~RepaintWatch() {
    eyes_->watching = false;
    eyes_->invalidator.join();
    RemoveWindowSubclass(eyes_->window, notePaints, 0);
}

const std::vector<Clock::time_point> &RepaintWatch::repaints() const { return eyes_->times; }
