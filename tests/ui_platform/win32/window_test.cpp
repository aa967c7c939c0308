// A panel's window on Windows: built as its resource says at the system's
// DPI, and the dialog manager's commands pressing no button.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "recorder_window.h"
#include "recording_callbacks.h"
#include "ui_platform/ui_platform.h"
#include "window_messages.h"

namespace {

// Left, top, width and height in the parent's client coordinates. GetWindowRect answers in screen
// coordinates, and MapWindowPoints converts the RECT as two points, its corners.
std::array<LONG, 4> clientPlace(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT *>(&place), 2);
    return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

std::wstring className(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

// Layout sizes are given at 96 DPI. MulDiv rounds to the nearest pixel rather than cutting off: 29
// at 144 DPI is 43.5, giving 44.
int scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

int screenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// Every control in place at `dpi`, each text control's caption just above it.
void expectLaidOutAt(const RecorderWindow &panel, int dpi) {
    // A client rectangle starts at 0, 0, so right and bottom are its width and height: 640 by 320
    // at 192 DPI.
    RECT client;
    GetClientRect(panel.window(), &client);
    EXPECT_EQ(client.right, scaled(320, dpi));
    EXPECT_EQ(client.bottom, scaled(160, dpi));
    const auto place = [dpi](int left, int top, int width, int height) {
        return std::array<LONG, 4>{scaled(left, dpi), scaled(top, dpi), scaled(width, dpi),
                                   scaled(height, dpi)};
    };
    EXPECT_EQ(clientPlace(panel.control(kNameText)), place(10, 30, 200, 24));
    EXPECT_EQ(clientPlace(panel.control(kShownText)), place(10, 80, 200, 24));
    EXPECT_EQ(clientPlace(panel.control(kGoButton)), place(220, 29, 80, 26));
    EXPECT_EQ(clientPlace(panel.control(kOtherButton)), place(220, 79, 80, 26));
    for (const int text : {kNameText, kShownText}) {
        // The caption is found as the sibling just before the text control, so this also depends
        // on the order in which the windows were made.
        const HWND caption = GetWindow(panel.control(text), GW_HWNDPREV);
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_EQ(className(caption), L"Static");
        const std::array<LONG, 4> label = clientPlace(caption);
        const std::array<LONG, 4> box = clientPlace(panel.control(text));
        EXPECT_EQ(label[0], box[0]);
        // The caption's bottom edge must meet the top of the box, with no gap or overlap.
        EXPECT_EQ(label[1] + label[3], box[1]);
        EXPECT_GT(label[3], 0);
    }
}

TEST(LoadedWindow, IsBuiltAsTheResourceDescribes) {
    const RecorderWindow panel;
    ASSERT_NE(panel.window(), nullptr);
    EXPECT_EQ(windowText(panel.window()), L"Recorder");
    // No parent and no WS_CHILD style: the panel is a top-level window.
    EXPECT_EQ(GetParent(panel.window()), nullptr);
    EXPECT_EQ(GetWindowLongW(panel.window(), GWL_STYLE) & WS_CHILD, 0);
    expectLaidOutAt(panel, screenDpi());
    EXPECT_EQ(GetWindowLongW(panel.control(kNameText), GWL_STYLE) & ES_READONLY, 0);
    EXPECT_NE(GetWindowLongW(panel.control(kShownText), GWL_STYLE) & ES_READONLY, 0);
    EXPECT_EQ(windowText(panel.control(kGoButton)), L"&Go");
    // The mask keeps only the button's type bits, so other style flags do not disturb the
    // comparison. Go is the default button and the other a plain one.
    EXPECT_EQ(GetWindowLongW(panel.control(kGoButton), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(GetWindowLongW(panel.control(kOtherButton), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_EQ(windowText(GetWindow(panel.control(kNameText), GW_HWNDPREV)), L"&Name");
}

TEST(LoadedWindow, ControlsUseTheSystemsMessageFont) {
    const RecorderWindow panel;
    NONCLIENTMETRICSW metrics{};
    // The system uses cbSize to tell which form of the structure it was given, so it must be set
    // before the call.
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    for (const int id : {kNameText, kShownText, kGoButton, kOtherButton}) {
        const auto font = reinterpret_cast<HFONT>(SendMessageW(panel.control(id), WM_GETFONT, 0, 0));
        // WM_GETFONT gives null for a control that was never given a font and draws with the
        // system font.
        ASSERT_NE(font, nullptr) << "control " << id;
        LOGFONTW shown{};
        GetObjectW(font, sizeof shown, &shown);
        EXPECT_STREQ(shown.lfFaceName, metrics.lfMessageFont.lfFaceName) << "control " << id;
        // The height is compared as well as the face, so the right font at the wrong size fails
        // too.
        EXPECT_EQ(shown.lfHeight, metrics.lfMessageFont.lfHeight) << "control " << id;
    }
}

TEST(LoadedWindow, IsLaidOutAgainWhenItsDpiChanges) {
    const RecorderWindow panel;
    // Only a position is suggested, with no width or height, so the expected size at 192 DPI must
    // come from the panel's own layout and not from this rectangle.
    RECT suggested{40, 30, 0, 0};
    SendMessageW(panel.window(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    expectLaidOutAt(panel, 192);
}

// The event a control should record, with no file names.
RecordedEvent event(const RecorderWindow &panel, int control, int code) {
    return {panel.handle(), control, code, {}};
}

// Two buttons whose ids are those of the dialog manager's commands.
const char kDialogIds[] = R"([panel.1]
title = "Ids"
width = 200
height = 60
callback = "recordPanel"
control = [
  {id = 1, kind = "button", caption = "&Yes", left = 10, top = 10, width = 80, height = 26, callback = "recordControl"},
  {id = 2, kind = "button", caption = "&No", left = 100, top = 10, width = 80, height = 26, callback = "recordControl"},
]
)";

// The dialog manager sends Escape and Enter as commands 2 (IDCANCEL) and 1
// (IDOK), which may be control ids too: they press no button.
TEST(LoadedWindow, DialogCommandsAreNotClicks) {
    const RecorderWindow panel(kDialogIds);
    // Makes sure the button with id 2 exists, since without it the absence of clicks would prove
    // nothing.
    ASSERT_NE(panel.control(IDCANCEL), nullptr);
    for (const WPARAM command : {IDOK, IDCANCEL}) {
        // The last argument is zero, where a real button's notice carries its window handle. Only
        // that tells these commands from clicks, as the ids and BN_CLICKED are the same.
        SendMessageW(panel.window(), WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
    }
    // Here Escape goes through the program's own loop with the button focused, so the command
    // comes from the key and is not made by hand.
    typeKey(panel.control(IDCANCEL), VK_ESCAPE);
    EXPECT_EQ(recordedOf(EVENT_COMMIT), std::vector<RecordedEvent>{});
    // A real click on the same button must be recorded, and exactly once, which shows that the
    // empty list above was not due to a callback that never runs.
    SendMessageW(panel.control(IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_EQ(recordedOf(EVENT_COMMIT), std::vector{event(panel, IDCANCEL, EVENT_COMMIT)});
}

}  // namespace
