/*
 * Loads the executable's icon at the requested metrics, else the system's stock one.
 */
#include "ui_platform/win32/program_icon.h"

HICON programIcon(int widthMetric, int heightMetric) {
    const HANDLE icon =
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(widthMetric),
                   GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR);
    // The fallback is a shared icon, which must not be destroyed; one loaded above without
    // LR_SHARED is not.
    return icon != nullptr ? static_cast<HICON>(icon) : LoadIconW(nullptr, IDI_APPLICATION);
}
