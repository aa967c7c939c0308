// The files of a shell drop (WM_DROPFILES).
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

// Every dropped name, in UTF-8 and in the shell's order, however long; an
// empty name, and one that UTF-8 cannot carry (an unpaired surrogate), are
// left out. The drop is
// released with DragFinish whatever happens.
std::vector<std::string> takeDroppedFiles(HDROP drop);
