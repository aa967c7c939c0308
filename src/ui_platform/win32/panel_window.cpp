#include "ui_platform/win32/panel_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>

#include "durations/input/wide_text.h"
#include "ui_platform/backend.h"
#include "ui_platform/tip_lines.h"
#include "ui_platform/ui_platform.h"
#include "ui_platform/win32/control_object.h"
#include "ui_platform/win32/cue_description.h"
#include "ui_platform/win32/display_string.h"
#include "ui_platform/win32/dropped_files.h"
#include "ui_platform/win32/held_input.h"
#include "ui_platform/win32/program_icon.h"

namespace {

constexpr DWORD kPanelStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Tab, the mnemonics and the arrow keys move through the controls.
constexpr DWORD kPanelExStyle = WS_EX_CONTROLPARENT;
constexpr UINT kDpiChanged = 0x02E0;  // WM_DPICHANGED, on systems that send it

// The system's message font at `dpi`.
HFONT messageFont(int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, dpi, systemDpi());
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

int lineHeight(HWND window, HFONT font) {
    const HDC context = GetDC(window);
    const HGDIOBJ old = SelectObject(context, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, old);
    ReleaseDC(window, context);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

// The resource's captions and title are UTF-8.
std::wstring resourceText(const char *text) { return Utf16_Of(text); }

LRESULT CALLBACK panelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto *creation = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto *panel = reinterpret_cast<PanelWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (panel == nullptr || panel->window() != window) return DefWindowProcW(window, message, wParam, lParam);
    return panel->onMessage(message, wParam, lParam);
}

// The whole of `text` in lines that fit three quarters of the screen that
// `window` is on, as the tooltip control `tips` draws them: a tooltip breaks
// lines only once it has a width.
std::wstring tipText(HWND tips, HWND window, const std::wstring &text) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const int room = (monitor.rcWork.right - monitor.rcWork.left) * 3 / 4;
    SendMessageW(tips, TTM_SETMAXTIPWIDTH, 0, room);
    const HDC context = GetDC(tips);
    const HGDIOBJ old = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(tips, WM_GETFONT, 0, 0)));
    const auto width = [&](std::size_t from, std::size_t count) {
        SIZE extent{};
        GetTextExtentPoint32W(context, text.c_str() + from, static_cast<int>(count), &extent);
        return static_cast<int>(extent.cx);
    };
    std::wstring lines;
    std::size_t from = 0;
    for (const std::size_t start : tipLineStarts(text.c_str(), text.size(), room, width)) {
        lines += text.substr(from, start - from) + L"\r\n";
        from = start;
    }
    SelectObject(context, old);
    ReleaseDC(tips, context);
    return lines + text.substr(from);
}

}  // namespace

bool registerPanelClass() {
    WNDCLASSEXW panelClass{};
    panelClass.cbSize = sizeof panelClass;
    panelClass.lpfnWndProc = panelProcedure;
    panelClass.hInstance = GetModuleHandleW(nullptr);
    panelClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The large one for Alt+Tab, the small one for the title bar and the
    // task bar.
    panelClass.hIcon = programIcon(SM_CXICON, SM_CYICON);
    panelClass.hIconSm = programIcon(SM_CXSMICON, SM_CYSMICON);
    panelClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    panelClass.lpszClassName = kPanelClass;
    return RegisterClassExW(&panelClass) != 0;
}

PanelWindow::PanelWindow(int handle, const PanelResource &resource)
    : handle_(handle), resource_(resource), dpi_(systemDpi()) {}

bool PanelWindow::build() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // The window procedure knows its panel from the first message on, but
    // reaches it only once window_ is set, after CreateWindowExW returns.
    window_ = CreateWindowExW(kPanelExStyle, kPanelClass, resourceText(resource_.title).c_str(), kPanelStyle,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                              instance, this);
    if (window_ == nullptr) return false;
    tips_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance, nullptr);
    for (std::size_t i = 0; i < resource_.controlCount; ++i) {
        const ControlResource &place = resource_.controls[i];
        Control control{place, nullptr, nullptr};
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(place.id));
        const std::wstring caption = resourceText(place.caption);
        if (place.kind == ControlKind::text) {
            // The label comes first so that its mnemonic moves to the text.
            control.caption = CreateWindowExW(0, L"STATIC", caption.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT,
                                              0, 0, 0, 0, window_, nullptr, instance, nullptr);
            const DWORD readOnly = place.readOnly ? ES_READONLY : 0;
            control.window = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | readOnly,
                                             0, 0, 0, 0, window_, id, instance, nullptr);
        } else {
            const DWORD kind = place.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            // BS_NOTIFY: the button tells its parent when it gains and loses
            // the focus.
            control.window = CreateWindowExW(0, L"BUTTON", caption.c_str(),
                                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind | BS_NOTIFY, 0, 0, 0,
                                             0, window_, id, instance, nullptr);
            if (place.isDefault) defaultId_ = place.id;
        }
        if (control.window == nullptr || !answerScreenReaders(control.window)) return false;
        if (control.caption != nullptr) addTip(control.window);
        controls_.push_back(control);
    }
    layOut();
    return true;
}

// The panel is forgotten by the shared layer before this runs: what its
// window raises while it is destroyed reaches no one.
PanelWindow::~PanelWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
    if (font_ != nullptr) DeleteObject(font_);
}

int PanelWindow::scaled(int pixels) const { return MulDiv(pixels, dpi_, USER_DEFAULT_SCREEN_DPI); }

// Places, sizes and the font for the window's DPI; the window keeps where
// it is.
void PanelWindow::layOut() {
    const HFONT font = messageFont(dpi_);
    const int captionHeight = lineHeight(window_, font);
    for (const Control &control : controls_) {
        const ControlResource &place = control.place;
        SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        MoveWindow(control.window, scaled(place.left), scaled(place.top), scaled(place.width),
                   scaled(place.height), TRUE);
        if (control.caption != nullptr) {
            SendMessageW(control.caption, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            MoveWindow(control.caption, scaled(place.left), scaled(place.top) - captionHeight,
                       scaled(place.width), captionHeight, TRUE);
        }
    }
    if (font_ != nullptr) DeleteObject(font_);
    font_ = font;
    RECT frame{0, 0, scaled(resource_.width), scaled(resource_.height)};
    AdjustWindowRectEx(&frame, kPanelStyle, FALSE, kPanelExStyle);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND PanelWindow::control(int id) const {
    for (const Control &control : controls_) {
        if (control.place.id == id) return control.window;
    }
    return nullptr;
}

void PanelWindow::addTip(HWND text) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(text);
    tool.lpszText = const_cast<wchar_t *>(L"");
    SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The tooltip holds the text only when the field cannot show it whole.
void PanelWindow::showTip(HWND text, const std::wstring &shown) {
    RECT room;
    SendMessageW(text, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
    const HDC context = GetDC(text);
    const HGDIOBJ old = SelectObject(context, font_);
    SIZE extent{};
    GetTextExtentPoint32W(context, shown.c_str(), static_cast<int>(shown.size()), &extent);
    SelectObject(context, old);
    ReleaseDC(text, context);
    std::wstring tip = extent.cx > room.right - room.left ? tipText(tips_, window_, shown) : std::wstring();
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(text);
    tool.lpszText = tip.data();
    SendMessageW(tips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

const PanelWindow::Control *PanelWindow::find(HWND window) const {
    for (const Control &control : controls_) {
        if (control.window == window) return &control;
    }
    return nullptr;
}

void PanelWindow::pressOnEnter(HWND focused) {
    const Control *control = find(focused);
    const int id =
        control != nullptr && control->place.kind == ControlKind::button ? control->place.id : defaultId_;
    const HWND button = this->control(id);
    if (button == nullptr || !IsWindowEnabled(button)) return;
    SendMessageW(window_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

PanelWindow *PanelWindow::of(HWND window) {
    const HWND root = window == nullptr ? nullptr : GetAncestor(window, GA_ROOT);
    wchar_t name[32] = L"";
    if (root == nullptr || GetClassNameW(root, name, 32) == 0 || lstrcmpW(name, kPanelClass) != 0) {
        return nullptr;
    }
    auto *panel = reinterpret_cast<PanelWindow *>(GetWindowLongPtrW(root, GWLP_USERDATA));
    return panel != nullptr && panel->window_ == root ? panel : nullptr;
}

LRESULT PanelWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_CLOSE:
            // The window stays: the program decides what a close request
            // means, and discards the panel itself.
            if (!holdClose(window_)) raisePanelEvent(handle_, EVENT_CLOSE);
            return 0;
        case WM_SETCURSOR:
            if (showBusyCursor()) return TRUE;
            break;
        case WM_ACTIVATE:
            onActivate(LOWORD(wParam) != WA_INACTIVE);
            return 0;
        case WM_DROPFILES:
            filesDropped(handle_, takeDroppedFiles(reinterpret_cast<HDROP>(wParam)));
            return 0;
        case DM_GETDEFID:
            return defaultId_ == 0 ? 0 : MAKELRESULT(defaultId_, DC_HASDEFID);
        case kDpiChanged:
            onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
            return 0;
        case WM_NCDESTROY:
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Only a control's own notifications count: the dialog manager sends Enter
// and Escape as commands IDOK and IDCANCEL from no control, and those are
// control ids too.
void PanelWindow::onCommand(int id, int notification, HWND from) {
    const HWND control = this->control(id);
    if (control == nullptr || control != from) return;
    switch (notification) {
        case BN_CLICKED:
            raiseControlEvent(handle_, id, EVENT_COMMIT);
            break;
        case EN_CHANGE: {
            if (settingText_) break;
            std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
            text.resize(static_cast<std::size_t>(
                GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
            std::string utf8;
            if (Utf8_Of(text, utf8)) controlTyped(handle_, id, std::move(utf8));
            break;
        }
        case EN_SETFOCUS:
        case BN_SETFOCUS:
            raiseControlEvent(handle_, id, EVENT_GOT_FOCUS);
            break;
        case EN_KILLFOCUS:
        case BN_KILLFOCUS:
            raiseControlEvent(handle_, id, EVENT_LOST_FOCUS);
            break;
    }
}

// The focus goes back to the control that had it when the window was last
// active, as in a dialog box.
void PanelWindow::onActivate(bool active) {
    if (!active) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus)) lastFocus_ = focus;
        raisePanelEvent(handle_, EVENT_LOST_FOCUS);
        return;
    }
    raisePanelEvent(handle_, EVENT_GOT_FOCUS);
    if (lastFocus_ == nullptr || !IsWindow(lastFocus_)) {
        lastFocus_ = controls_.empty() ? window_ : controls_.front().window;
    }
    SetFocus(lastFocus_);
}

void PanelWindow::onDpiChanged(int dpi, const RECT &suggested) {
    dpi_ = dpi;
    layOut();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Null when the system cannot make the window.
PanelWindow *createPanelWindow(int handle, const PanelResource &resource) {
    auto *panel = new PanelWindow(handle, resource);
    if (panel->build()) return panel;
    delete panel;
    return nullptr;
}

void destroyPanelWindow(PanelWindow *window) { delete window; }

void showPanelWindow(PanelWindow *window) {
    ShowWindow(window->window(), SW_SHOW);
    UpdateWindow(window->window());
}

void acceptFileDrops(PanelWindow *window) { DragAcceptFiles(window->window(), TRUE); }

void showControlText(PanelWindow *window, int control, std::string_view bytes) {
    const HWND text = window->control(control);
    if (text == nullptr) return;
    const std::wstring shown = displayString(bytes);
    window->settingText_ = true;
    SetWindowTextW(text, shown.c_str());
    window->settingText_ = false;
    // A text longer than its field shows its end, where a path has the
    // file's name, and the whole of it as the field's tooltip.
    const auto end = static_cast<WPARAM>(shown.size());
    SendMessageW(text, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(text, EM_SCROLLCARET, 0, 0);
    window->showTip(text, shown);
}

void showControlPlaceholder(PanelWindow *window, int control, std::string_view bytes) {
    const HWND text = window->control(control);
    if (text == nullptr) return;
    showCue(text, displayString(bytes));
}
