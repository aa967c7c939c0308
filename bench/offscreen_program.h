// The program's start, as main makes it, for measuring the window where no
// one sees it: on Qt's offscreen platform unless another is asked for, on
// Win32 on whatever display Wine or Windows has.
#pragma once

// Starts the run-time and loads the program's panel into panelHandle; gives
// false, the layer having said why, when either fails.
bool startOffscreenProgram(char *program);
