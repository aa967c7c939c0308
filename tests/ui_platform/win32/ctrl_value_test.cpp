// Control values on Windows: setting one raises nothing, though the system
// tells it as an edit; what the user changes is kept as UTF-8; a long text
// shows its end, the whole as its tooltip.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dialog_title.h"
#include "recorder_window.h"
#include "recording_callbacks.h"
#include "ui_platform/ui_platform.h"
#include "window_messages.h"

namespace {

// SetWindowText sends EN_CHANGE as an edit by the user would.
TEST(EditControl, SettingRaisesNoEventAndIsNoEdit) {
    const RecorderWindow panel;
    ASSERT_EQ(SetCtrlAttribute(panel.handle(), kNameText, ATTR_CTRL_VAL, kTitle949), 0);
    EXPECT_EQ(recordedEvents(), std::vector<RecordedEvent>{});
    EXPECT_EQ(panel.value(kNameText), kTitle949);
}

TEST(EditControl, WhatTheUserChangesIsKeptAsUtf8) {
    const RecorderWindow panel;
    ASSERT_EQ(SetCtrlAttribute(panel.handle(), kNameText, ATTR_CTRL_VAL, "\xB0\xA1"), 0);  // "가" in 949
    const HWND name = panel.control(kNameText);
    SetFocus(name);
    SendMessageW(name, EM_SETSEL, 1, 1);
    for (const wchar_t typed : {L'\xE9', L'!'}) SendMessageW(name, WM_CHAR, typed, 1);
    EXPECT_EQ(panel.value(kNameText), "\xEA\xB0\x80\xC3\xA9!");
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"C:\\\xC2DC\xAC04.txt"));
    EXPECT_EQ(panel.value(kNameText), "C:\\\xEC\x8B\x9C\xEA\xB0\x84.txt");
}

// The tooltip of `text`, empty when it has none.
std::wstring tipOf(HWND panel, HWND text) {
    const HWND tips = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
    for (HWND tip = tips; tip != nullptr; tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) {
        if (GetWindow(tip, GW_OWNER) != panel) continue;
        wchar_t shown[4096] = L"";
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = panel;
        tool.uId = reinterpret_cast<UINT_PTR>(text);
        tool.lpszText = shown;
        SendMessageW(tip, TTM_GETTEXTW, 4096, reinterpret_cast<LPARAM>(&tool));
        return shown;
    }
    return L"no tooltips";
}

// The tooltips of `panel`'s window.
HWND tipsOf(HWND panel) {
    for (HWND tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); tip != nullptr;
         tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) {
        if (GetWindow(tip, GW_OWNER) == panel) return tip;
    }
    return nullptr;
}

// How wide `line` is drawn in `tips`.
int drawnWidth(HWND tips, const std::wstring &line) {
    const HDC context = GetDC(tips);
    const HGDIOBJ old = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(tips, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(context, line.c_str(), static_cast<int>(line.size()), &extent);
    SelectObject(context, old);
    ReleaseDC(tips, context);
    return extent.cx;
}

// The tooltip holds the whole text in lines that fit the screen, broken
// after a folder where one fits, so that a long path can be read to its
// file's name.
TEST(EditControl, ALongTextShowsItsEndAndIsItsTooltipInLinesThatFitTheScreen) {
    const RecorderWindow panel;
    const HWND shown = panel.control(kShownText);
    std::string deep = "C:\\" + std::string(300, 'n') + "\\";  // one name wider than the screen
    for (int i = 0; i < 20; ++i) deep += "folder-of-the-season\\";
    const std::string paths[] = {"C:\\" + std::string(200, 'd') + "\\laps.txt", deep + "laps.txt"};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(panel.window(), MONITOR_DEFAULTTONEAREST), &monitor);
    const int screen = monitor.rcWork.right - monitor.rcWork.left;
    const HWND tips = tipsOf(panel.window());
    ASSERT_NE(tips, nullptr);
    for (const std::string &path : paths) {
        ASSERT_EQ(SetCtrlAttribute(panel.handle(), kShownText, ATTR_CTRL_VAL, path.c_str()), 0);
        // For a one-line edit control, the first character it shows.
        EXPECT_GT(SendMessageW(shown, EM_GETFIRSTVISIBLELINE, 0, 0), 100);
        const std::wstring tip = tipOf(panel.window(), shown);
        std::wstring joined;
        int lines = 0;
        for (std::size_t from = 0; from <= tip.size(); ++lines) {
            const std::size_t end = std::min(tip.find(L"\r\n", from), tip.size());
            const std::wstring line = tip.substr(from, end - from);
            EXPECT_LE(drawnWidth(tips, line), screen) << path;
            if (end < tip.size() && line.find(L"folder") != std::wstring::npos) {
                EXPECT_EQ(line.back(), L'\\');
            }
            joined += line;
            from = end + 2;
        }
        EXPECT_EQ(joined, windowText(shown));
        EXPECT_GT(lines, 1) << path;
        // A tooltip breaks lines only once it has a width.
        const auto width = static_cast<int>(SendMessageW(tips, TTM_GETMAXTIPWIDTH, 0, 0));
        EXPECT_GT(width, 0);
        EXPECT_LE(width, screen);
    }
    ASSERT_EQ(SetCtrlAttribute(panel.handle(), kShownText, ATTR_CTRL_VAL, "C:\\laps.txt"), 0);
    EXPECT_EQ(SendMessageW(shown, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    EXPECT_EQ(tipOf(panel.window(), shown), L"");
}

}  // namespace
