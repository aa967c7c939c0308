// Whether the system gives the program what Qt needs before Qt starts: too
// few threads made Qt wait for good for one it could not start, too few file
// descriptors made GLib abort the process.
#pragma once

#include <string>

// Gives an empty text when as many threads and file descriptors as the
// window takes at its busiest (the file dialog open, a Calculate left
// running) can be had at once, else why not.
std::string startResourcesProblem();
