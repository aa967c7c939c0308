// The windows while the program is busy: a wait cursor, input held, and
// only Escape and close requests heard.
#include "ui_platform/win32/held_input.h"

#include <vector>

#include "ui_platform/backend.h"

namespace {

bool busyNow = false;
bool taking = false;        // inside processDrawEvents
std::vector<HWND> closing;  // windows whose close was asked for while busy
HANDLE wake = nullptr;      // set by wakeBusyWait, from any thread

bool isKey(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }
bool isMouse(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

// Alt+F4 asks the window to close, which is heard.
bool isCloseKey(const MSG &message) { return message.message == WM_SYSKEYDOWN && message.wParam == VK_F4; }

// Whether `message` is the user's input to a control, which is not acted on;
// Escape is heard as a request to stop.
bool isHeldInput(const MSG &message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) userAskedToStop();
    return (isKey(message.message) && !isCloseKey(message)) || isMouse(message.message);
}

HCURSOR cursorBefore = nullptr;

// The cursor goes back now, not at the pointer's next move: the window
// under the pointer, when it is one of ours, sets its own as it does on a
// move.
void showIdleCursor() {
    SetCursor(cursorBefore);
    POINT at;
    if (!GetCursorPos(&at)) return;
    const HWND under = WindowFromPoint(at);
    if (under == nullptr || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId()) return;
    const LRESULT hit = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
    SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(hit, WM_MOUSEMOVE));
}

}  // namespace

bool inputHeld() { return busyNow || taking; }

bool holdClose(HWND window) {
    if (!busyNow) return false;
    closing.push_back(window);
    userAskedToStop();
    return true;
}

bool showBusyCursor() {
    if (!busyNow) return false;
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    return true;
}

void setBackendBusy(bool busy) {
    busyNow = busy;
    if (busy) {
        // Made before any work that may set it has started.
        if (wake == nullptr) wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        cursorBefore = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        // Shown now, not at the first pause.
        processDrawEvents();
        return;
    }
    showIdleCursor();
    for (const HWND window : closing) PostMessageW(window, WM_CLOSE, 0, 0);
    closing.clear();
}

// Painting, timers, the window frame and everything the system sends go on;
// a drop is taken and released, and reaches no callback while held. A pass
// ends when nothing waits, or after a while: messages that never stop
// coming (a timer that fires again before its window has painted) would
// otherwise keep the program's work from going on at all.
void processDrawEvents() {
    constexpr DWORD kLongestPassMs = 50;
    const DWORD start = GetTickCount();
    const bool outer = taking;
    taking = true;
    MSG message;
    while (GetTickCount() - start < kLongestPassMs && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (isHeldInput(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    taking = outer;
}

// A work ending, or Escape or a close request taken by processDrawEvents,
// sets the event.
void waitWhileBusy(bool (*over)()) {
    while (!over()) {
        MsgWaitForMultipleObjectsEx(1, &wake, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        processDrawEvents();
    }
}

void wakeBusyWait() {
    if (wake != nullptr) SetEvent(wake);
}
