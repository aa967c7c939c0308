// Qt's messages while it starts. A platform plugin that cannot give a window
// ends the program from inside Qt with a fatal message of several lines and an
// abort; the program instead ends with one line and status 255, and the
// warnings Qt gave on the way (about XDG_RUNTIME_DIR, say) are not shown, since
// the program ends anyway.
#pragma once

// From now on Qt's messages are held, not written. A fatal one writes
// "durasum: cannot open a display: WHY" and ends the process with status 255
// at once, WHY being the first message from Qt's platform layer (the
// qt.qpa categories), or else the fatal message's first line.
void holdStartMessages();

// The start went well: the held messages are written as Qt would have written
// them, and Qt writes its own from now on.
void releaseStartMessages();

// The start failed and one line says why: the held messages are dropped.
void dropStartMessages();
