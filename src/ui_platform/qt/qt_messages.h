// Qt's own messages. Qt writes warnings on standard error as it goes (about
// XDG_RUNTIME_DIR, a missing Wayland plugin, the keyboard's compose tables)
// that tell the user nothing they can act on, and a platform plugin that
// cannot give a window ends the program from inside Qt with a fatal message
// of several lines and an abort. Here the program says what it has to say
// itself: Qt's warnings are never written, and a fatal message ends the
// program with one line and status 255.
#pragma once

// From now on, for the rest of the run, Qt's messages are the program's. A
// fatal one writes "durasum: cannot open a display: WHY" while Qt starts
// (WHY the first message from Qt's platform layer, the qt.qpa categories,
// or else the fatal message's first line), "durasum: WHY" after that, and
// ends the process with status 255 at once; every other one is dropped.
void takeQtMessages();

// Qt has started: a fatal message from now on is no longer about the display.
void qtStarted();
