// The windows while the program is busy (setBackendBusy): what the panel
// windows ask of the hold.
#pragma once

#include <windows.h>

// True while busy, when the close of `window` is held: the user has asked to
// stop, and the window is asked to close again once the program is idle.
bool holdClose(HWND window);

// True while busy, when the wait cursor has been set for the window.
bool showBusyCursor();

// Whether the user's input is held now: while busy, and while the program
// takes its pending events. What a screen reader asks of a control is input
// too, though it comes as a call from another process, not as a message of
// input.
bool inputHeld();
