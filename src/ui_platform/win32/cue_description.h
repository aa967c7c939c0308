// A text field's cue banner, which says why the field is empty, told to
// screen readers too: through MSAA it is the field's description.
#pragma once

#include <windows.h>

#include <string>

// From now on `control`, an edit control or a button, answers screen
// readers' requests for its accessible object with the system's own, whose
// description is an edit control's cue banner while it has one, and whose
// actions obey the hold (held_input.h): no press, focus or value while input
// is held, and no value ever for a read-only field.
bool describeByCue(HWND control);

// Shows `cue` as `field`'s cue banner, while the field has the focus too;
// empty for none. Screen readers hear that the description changed, when it
// did.
void showCue(HWND field, const std::wstring &cue);

// The cue banner `field` shows; empty for none.
std::wstring cueOf(HWND field);
