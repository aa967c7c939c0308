// The CPU time the whole process has used, on every thread: a Calculate's
// includes its reading thread's and the window's own.
#pragma once

double processCpuSeconds();
