// The handles the program knows its panels by.
#pragma once

class PanelWindow;

// The smallest handle not in use; handles start at 1.
int freePanelHandle();
void storePanel(int handle, PanelWindow *window);

// Null for a handle that names no loaded panel.
PanelWindow *findPanel(int handle);

void forgetPanel(int handle);
