// Driving panel windows in-process with the messages the system would send.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Runs the program's own message loop until no message waits.
void settle();

// The text a window shows.
std::wstring windowText(HWND window);

// A WM_DROPFILES as the shell sends it, its names (UTF-8) in memory from
// GlobalAlloc that the receiver releases with DragFinish. Gives the memory's
// handle, for checking that it was released.
HGLOBAL sendDrop(HWND window, const std::vector<std::string> &names);

// Presses and releases `key` on the focused control, through the program's
// loop; `flags` are the key messages' own (the extended-key bit).
void typeKey(HWND control, WPARAM key, LPARAM flags = 0);
