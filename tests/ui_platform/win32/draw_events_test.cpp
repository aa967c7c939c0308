// Passes of ProcessDrawEvents while the program is busy: each takes the
// windows' own messages and returns, even when they never stop coming.
#include <windows.h>
#include <gtest/gtest.h>

#include "ui_platform/ui_platform.h"

namespace {

int ticks = 0;

// Handled more slowly than it fires: by the time it returns, it is due
// again.
void CALLBACK slowTick(HWND, UINT, UINT_PTR, DWORD) {
    ++ticks;
    const DWORD until = GetTickCount() + 2 * USER_TIMER_MINIMUM;
    while (GetTickCount() < until) {
    }
}

TEST(DrawEvents, APassReturnsWhileATimerFiresFasterThanItIsHandled) {
    ASSERT_EQ(SetWaitCursor(1), 0);
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, slowTick);
    for (int pass = 0; pass < 3; ++pass) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10000, QS_TIMER);
        ProcessDrawEvents();
    }
    KillTimer(nullptr, timer);
    SetWaitCursor(0);
    EXPECT_GE(ticks, 3) << "the timer did not run in every pass";
}

}  // namespace
