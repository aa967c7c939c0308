// Whether the program is busy inside a callback, so that no other callback
// may be called.
#pragma once

bool callbacksHeld();
