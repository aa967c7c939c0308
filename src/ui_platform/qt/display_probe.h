// Finding out, before Qt starts, whether it will find a display: Qt's platform
// plugins abort the program when they cannot connect to theirs.
#pragma once

#include <string>

// Gives an empty text when Qt can be started with `argv`, else why not. A
// platform named by "-platform" or QT_QPA_PLATFORM other than xcb is trusted;
// for xcb the X display is tried. Without DISPLAY, a Wayland display is tried
// and Qt's wayland platform chosen for it when Qt has that plugin. An X
// display that answers is held connected until releaseDisplayProbe, to be
// called once Qt has connected to it.
std::string displayProblem(char **argv);

void releaseDisplayProbe();
