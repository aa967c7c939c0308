// The program's start, as main makes it, on Qt's offscreen platform unless
// another is asked for: for measuring the window without a display.
#pragma once

// Starts the run-time and loads the program's panel into panelHandle; gives
// false, the layer having said why, when either fails.
bool startOffscreenProgram(char *program);
