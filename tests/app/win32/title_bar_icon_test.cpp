// The program's window shows the program's own icon, drawn at each size the
// system shows a window's icon at, not the system's default one.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "app/app_state.h"
#include "program_fixture.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/win32/panel_window.h"

namespace {

struct IconUse {
    const char *name;
    int classIcon;  // GCLP_HICON or GCLP_HICONSM
    int widthMetric;
    int heightMetric;
};

class ProgramIcon : public ProgramWindow, public testing::WithParamInterface<IconUse> {};

// The icon's size and its colours, as 32-bit pixels, top row first.
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

IconImage imageOf(HICON icon) {
    IconImage image;
    ICONINFO parts{};
    if (!GetIconInfo(icon, &parts)) return image;
    BITMAP colours{};
    if (parts.hbmColor != nullptr && GetObjectW(parts.hbmColor, sizeof colours, &colours) != 0) {
        image.width = colours.bmWidth;
        image.height = colours.bmHeight;
        image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
        BITMAPINFO format{};
        format.bmiHeader = {
            sizeof(BITMAPINFOHEADER), image.width, -image.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        const HDC screen = GetDC(nullptr);
        GetDIBits(screen, parts.hbmColor, 0, static_cast<UINT>(image.height), image.pixels.data(), &format,
                  DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
    }
    if (parts.hbmColor != nullptr) DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    return image;
}

TEST_P(ProgramIcon, IsTheProgramsOwnAtTheSystemsSize) {
    const int width = GetSystemMetrics(GetParam().widthMetric);
    const int height = GetSystemMetrics(GetParam().heightMetric);
    const HWND window = panelWindow(panelHandle)->window();
    const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GetParam().classIcon));
    ASSERT_NE(icon, nullptr);
    const IconImage shown = imageOf(icon);
    EXPECT_EQ(shown.width, width);
    EXPECT_EQ(shown.height, height);
    // The system makes a small icon from the large one when a class has
    // none, so the default can come as a handle of its own.
    const auto systems =
        static_cast<HICON>(LoadImage(nullptr, IDI_APPLICATION, IMAGE_ICON, width, height, LR_SHARED));
    ASSERT_NE(systems, nullptr);
    EXPECT_NE(shown.pixels, imageOf(systems).pixels) << "the system's default icon";
}

const IconUse kIconUses[] = {
    {"AltTab", GCLP_HICON, SM_CXICON, SM_CYICON},
    {"TitleBar", GCLP_HICONSM, SM_CXSMICON, SM_CYSMICON},
};

INSTANTIATE_TEST_SUITE_P(Each, ProgramIcon, testing::ValuesIn(kIconUses),
                         [](const testing::TestParamInfo<IconUse> &info) { return info.param.name; });

}  // namespace
