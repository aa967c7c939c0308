// A text field's cue banner, which says why the field is empty, told to
// screen readers too: through MSAA it is the field's description.
#pragma once

#include <windows.h>

#include <string>

// Shows `cue` as `field`'s cue banner, while the field has the focus too;
// empty for none. Screen readers hear that the description changed, when it
// did.
void showCue(HWND field, const std::wstring &cue);

// The cue banner `field` shows; empty for none.
std::wstring cueOf(HWND field);
