// The system's user interface for the program: common controls, COM for the
// file dialog, the panels' window class, the message loop, and where the
// program is.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "durations/input/wide_text.h"
#include "ui_platform/backend.h"
#include "ui_platform/win32/panel_window.h"
#include "ui_platform/win32/wide_arguments.h"

namespace {

// Enter presses the focused button or, from anywhere else in a panel, its
// default button, and Escape presses nothing, as in the Qt backend; the
// dialog manager would press the default button from a button too, and on
// Escape whichever control has id 2 (IDCANCEL).
bool isEnterOrEscapeForAPanel(const MSG &message) {
    if (message.message != WM_KEYDOWN || (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE)) {
        return false;
    }
    PanelWindow *panel = PanelWindow::of(message.hwnd);
    if (panel == nullptr) return false;
    if (message.wParam == VK_RETURN) panel->pressOnEnter(message.hwnd);
    return true;
}

// Tab, the arrow keys and the mnemonics move through a panel as through a
// dialog box.
bool isDialogKeyForAPanel(MSG &message) {
    const PanelWindow *panel = PanelWindow::of(message.hwnd);
    return panel != nullptr && IsDialogMessageW(panel->window(), &message);
}

}  // namespace

bool startBackend(char **argv, std::string &problem) {
    takeWideArguments(argv);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    if (!InitCommonControlsEx(&controls)) {
        problem = "cannot start the common controls";
        return false;
    }
    // The file dialog is a COM object of the shell, on this thread.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {
        problem = "cannot start COM";
        return false;
    }
    if (!registerPanelClass()) {
        problem = "cannot register the panels' window class";
        return false;
    }
    return true;
}

int runEventLoop() {
    MSG message;
    BOOL got = 0;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got == -1) return -1;
        if (isEnterOrEscapeForAPanel(message) || isDialogKeyForAPanel(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void quitEventLoop(int code) { PostQuitMessage(code); }

void soundWarning() { MessageBeep(MB_ICONWARNING); }

std::string userInterfaceLanguage() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = L"";
    if (GetLocaleInfoW(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), LOCALE_SISO639LANGNAME, name,
                       LOCALE_NAME_MAX_LENGTH) == 0) {
        return "en";
    }
    std::string code;
    return Utf8_Of(name, code) ? code : std::string("en");
}

std::string programDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    path.resize(path.find_last_of(L"\\/") == std::wstring::npos ? 0 : path.find_last_of(L"\\/"));
    std::string utf8;
    return Utf8_Of(path, utf8) ? utf8 : std::string();
}

// The system's DPI, which every window has unless it is told otherwise.
int systemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

// Controls and the message font are both scaled by the system's DPI.
bool screenScale(double &controls, double &text) {
    controls = static_cast<double>(systemDpi()) / USER_DEFAULT_SCREEN_DPI;
    text = controls;
    return true;
}

// A new panel appears on the primary monitor, at the system's DPI.
bool screenWorkArea(int &width, int &height) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor)) return false;
    const int dpi = systemDpi();
    width = MulDiv(monitor.rcWork.right - monitor.rcWork.left, USER_DEFAULT_SCREEN_DPI, dpi);
    height = MulDiv(monitor.rcWork.bottom - monitor.rcWork.top, USER_DEFAULT_SCREEN_DPI, dpi);
    return true;
}
