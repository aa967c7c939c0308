// The window of one loaded panel: a top-level window with one child window
// per control (and a label per text control's caption), telling the shared
// layer what happens to them.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui_platform/panel_resource.h"

// The window class every panel window has.
inline constexpr wchar_t kPanelClass[] = L"DurasumPanel";

bool registerPanelClass();

// The system's DPI, which every window has unless it is told otherwise.
int systemDpi();

class PanelWindow {
  public:
    ~PanelWindow();
    PanelWindow(const PanelWindow &) = delete;
    PanelWindow &operator=(const PanelWindow &) = delete;

    HWND window() const { return window_; }

    // Null for an id that names no control.
    HWND control(int id) const;

    // Presses `focused` when it is one of the panel's buttons, else the
    // default button; nothing when the panel has none, or it is disabled.
    void pressOnEnter(HWND focused);

    // The panel whose window is, or holds, `window`; null for any other.
    static PanelWindow *of(HWND window);

    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    friend PanelWindow *createPanelWindow(int handle, const PanelResource &resource);
    friend void showControlText(PanelWindow *window, int control, std::string_view bytes);

    struct Control {
        ControlResource place;
        HWND window;
        HWND caption;  // null for a button
    };

    const Control *find(HWND window) const;
    void addTip(HWND text);
    void showTip(HWND text, const std::wstring &shown);

    PanelWindow(int handle, const PanelResource &resource);
    bool build();
    void layOut();
    int scaled(int pixels) const;
    void onCommand(int id, int notification, HWND from);
    void onActivate(bool active);
    void onDpiChanged(int dpi, const RECT &suggested);

    int handle_;
    PanelResource resource_;
    HWND window_ = nullptr;
    HWND tips_ = nullptr;  // the text controls' tooltips
    HFONT font_ = nullptr;
    int dpi_;
    std::vector<Control> controls_;
    int defaultId_ = 0;
    HWND lastFocus_ = nullptr;
    bool settingText_ = false;  // the EN_CHANGE that SetWindowText sends is no edit
};
