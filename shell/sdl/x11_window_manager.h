// Whether a window manager serves the X display, and the size the X server gives a window, which
// SDL may not know.
#pragma once

#include <SDL2/SDL_video.h>
#include <X11/Xlib.h>

// On X only a window manager acts on the fullscreen state SDL asks for; without one the window
// keeps the size it was made with, so it is made to cover its display here. On any other driver,
// or under a window manager, nothing is done.
void CoverDisplayWithoutWindowManager(SDL_Window* window);

// On X, the window's size as the X server has it, which SDL takes for the display's size as soon
// as it asks a window manager for fullscreen, even where none acts on the request; on any other
// driver, or when the server cannot tell, the sizes are left as they are.
void ReadServerWindowSize(SDL_Window* window, int* width, int* height);

// The window's size as the X server has it; false when it cannot be read.
bool ReadWindowSize(Display* display, Window window, int* width, int* height);
