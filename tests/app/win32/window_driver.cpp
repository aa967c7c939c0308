/*
 * Drives the program's panel on Windows through posted messages and thread timers, so that what a
 * test asks for happens only when the program takes events. A test queues input or `later`
 * actions, then lets runTheLoop, or a callback that takes events itself, dispatch them. Timer
 * callbacks get no context, so they find their state in globals: laterActions by timer id, and
 * `watching` for the current BusyWatch. The timers belong to the thread that sets them, so that
 * thread must also run the loop.
 */
#include "window_driver.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "app/app_state.h"
#include "program_fixture.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"
#include "ui_platform/win32/panel_window.h"
#include "window_messages.h"

namespace {

void CALLBACK endTheLoopWithOne(HWND, UINT, UINT_PTR, DWORD) { QuitUserInterface(1); }

}  // namespace

int runTheLoop() {
    const UINT_PTR guard = SetTimer(nullptr, 0, 30000, endTheLoopWithOne);
    const int code = RunUserInterface();
    // A thread timer repeats until killed; left running, it would end a later loop with 1.
    KillTimer(nullptr, guard);
    return code;
}

// Posted, as the system queues the user's input.
void queueClick(int panel, int button) {
    const HWND control = panelWindow(panel)->control(button);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

void queueKey(int panel, int control, Key key) {
    const WPARAM pressed = key == Key::enter ? VK_RETURN : VK_ESCAPE;
    const HWND to = panelWindow(panel)->control(control);
    PostMessageW(to, WM_KEYDOWN, pressed, 1);
    // The low bits are a repeat count of 1; bit 30 says the key was down before, bit 31 that it is
    // being released.
    PostMessageW(to, WM_KEYUP, pressed, 1 | (1u << 30) | (1u << 31));
}

void queueAltKey(int panel, int control, char letter) {
    // Virtual key codes of letters are the capitals: clearing 0x20 turns 'c' (0x63) into 'C'
    // (0x43). It works for letters only.
    const auto pressed = static_cast<WPARAM>(letter & ~0x20);
    const HWND to = panelWindow(panel)->control(control);
    constexpr LPARAM kAltDown = 1 << 29;
    PostMessageW(to, WM_SYSKEYDOWN, pressed, 1 | kAltDown);
    PostMessageW(to, WM_SYSKEYUP, pressed, 1 | kAltDown | (1u << 30) | (1u << 31));
}

// Under Wine, as on Windows, the window manager's close arrives as this.
void queueClose(int panel) { PostMessageW(panelWindow(panel)->window(), WM_SYSCOMMAND, SC_CLOSE, 0); }

namespace {

// Thread timers carry no context of their own: each is found by its id.
std::map<UINT_PTR, std::function<void()>> laterActions;

void CALLBACK runLater(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    // Taken out of the map before it runs, as the action may call `later` or take events itself.
    const std::function<void()> action = std::move(laterActions[timer]);
    laterActions.erase(timer);
    action();
}

}  // namespace

void later(int milliseconds, std::function<void()> action) {
    // Storing the action after the timer starts is early enough: the timer fires only once this
    // thread takes events.
    laterActions[SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), runLater)] = std::move(action);
}

bool showsWaitCursor() { return GetCursor() == LoadCursor(nullptr, IDC_WAIT); }

// The pointer goes back and forth between two controls, a text field (whose
// own cursor is the I-beam) and a button, as the user's hand moves it.
struct BusyWatch::Eyes : BusyWatch::Seen {
    HWND window;
    POINT over[2];
    UINT_PTR ticker = 0;
};

namespace {

BusyWatch::Eyes *watching = nullptr;

POINT centreOf(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

LRESULT CALLBACK countPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_PAINT && watching != nullptr) ++watching->paints;
    return DefSubclassProc(window, message, wParam, lParam);
}

void CALLBACK look(HWND, UINT, UINT_PTR, DWORD) {
    BusyWatch::Eyes &eyes = *watching;
    // Chosen before look() raises the count, so the places alternate from over[0]. The cursor is
    // noted before the pointer moves, as the program has had time to set it for the last place.
    const POINT next = eyes.over[eyes.looks % 2];
    eyes.look();
    SetCursorPos(next.x, next.y);
    RedrawWindow(eyes.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace

BusyWatch::BusyWatch(int panel) : eyes_(new Eyes), seen_(eyes_.get()) {
    const PanelWindow *window = panelWindow(panel);
    eyes_->window = window->window();
    eyes_->over[0] = centreOf(window->control(PANEL_PATH));
    eyes_->over[1] = centreOf(window->control(kResetButton));
    // Set before the timer starts, because `look` uses it unchecked; the destructor kills the
    // timer before clearing it.
    watching = eyes_.get();
    SetWindowSubclass(eyes_->window, countPaints, 0, 0);
    eyes_->ticker = SetTimer(nullptr, 0, 5, look);
}

BusyWatch::~BusyWatch() {
    KillTimer(nullptr, eyes_->ticker);
    RemoveWindowSubclass(eyes_->window, countPaints, 0);
    watching = nullptr;
}

struct SelfClosingWindow::Hands {
    HWND tip;
};

SelfClosingWindow::SelfClosingWindow()
    : hands_(new Hands{CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"STATIC", L"",
                                       WS_POPUP | WS_BORDER | WS_VISIBLE, 0, 0, 40, 20, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr)}) {
    // Posted, so the window stays up until events are taken; the default handling of WM_CLOSE then
    // destroys it.
    PostMessageW(hands_->tip, WM_CLOSE, 0, 0);
}

SelfClosingWindow::~SelfClosingWindow() {
    if (IsWindow(hands_->tip)) DestroyWindow(hands_->tip);
}

bool SelfClosingWindow::isShown() const { return IsWindow(hands_->tip) && IsWindowVisible(hands_->tip); }
