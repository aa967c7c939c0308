// A control's accessible object, which screen readers reach through MSAA.
#pragma once

#include <windows.h>

// From now on `control`, an edit control or a button, answers screen
// readers' requests for its accessible object with the system's own, whose
// description is an edit control's cue banner while it has one, and whose
// actions obey the hold (held_input.h): no press, focus or value while input
// is held, and no value ever for a read-only field.
bool answerScreenReaders(HWND control);
