// Finding out, before Qt starts, whether it will find a display: Qt's platform
// plugins abort the program when they cannot connect to theirs.
#pragma once

#include <string>

// Gives an empty text when Qt can be started with `argv`, else why not. A
// scale (QT_SCALE_FACTOR) of 0 or less is refused. A platform named by
// "-platform" or QT_QPA_PLATFORM other than xcb is left to Qt; for xcb the X
// display named by "-display" or DISPLAY is tried, its screen included, and
// one that has not answered within 5 seconds is refused. Without DISPLAY, a
// Wayland display is tried and Qt's wayland platform chosen for it when Qt
// has that plugin. An X display that answers is held connected, by a child
// process, until releaseDisplayProbe, to be called once Qt has connected to
// it.
std::string displayProblem(char **argv);

void releaseDisplayProbe();

// The first platform Qt would try: "-platform name" (or "--platform") wins
// over QT_QPA_PLATFORM; either may be a list ("wayland;xcb") and a name may
// carry options ("xcb:option"). Empty when none is named.
std::string requestedPlatform(char **argv);
