// What a screen reader reads of a window through MSAA, in this process or
// from another: the window's client object, asked afresh.
#pragma once

#include <windows.h>

#include "panel_driver.h"

// A property the object has not (S_FALSE) reads as nothing; a failure as
// "(failed: 0x...)", its HRESULT.
ScreenReading msaaReading(HWND window);
