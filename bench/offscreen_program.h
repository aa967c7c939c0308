// The program's start, as main makes it, for measuring the window without
// showing it: on Qt's offscreen platform unless another is asked for, on
// Win32 with its panel loaded and never shown.
#pragma once

// Starts the run-time and loads the program's panel into panelHandle; gives
// false, the layer having said why, when either fails.
bool startOffscreenProgram(char *program);
