// The state of the run-time that the shared operations look at before they
// act.
#pragma once

// Whether the run-time has been started, for every operation that needs it.
bool uiStarted();

// Whether the program is busy inside a callback, so that no other callback
// may be called (busy.cpp).
bool callbacksHeld();
