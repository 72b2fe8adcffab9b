// Whether a window manager serves the X display, and the size the X server gives a window, which
// SDL may not know.
#pragma once

#include <X11/Xlib.h>

// True while an EWMH window manager runs: the root window names its check window, and that window
// exists and names itself. A manager that ended leaves its marker on the root window, and the
// server may give the number of its window to a window of another client, the game's included.
bool HasWindowManager(Display* display);

// The window's size as the X server has it; false when it cannot be read.
bool ReadWindowSize(Display* display, Window window, int* width, int* height);
