// The X display's screen mode read and set through RandR, beside SDL, for the modes that SDL of
// one copy of the game cannot know: those another copy left behind.
#pragma once

#include <X11/Xlib.h>

struct ScreenSize {
    int width;
    int height;
};

// From here to EndRefusalWatch a request that the server refuses on the display (an output that
// went away, a mode it will not set, a window that is gone) is noted instead of ending the
// program; errors of other connections still reach the handler they had.
void WatchRefusals(Display* display);

// Waits for the server to answer every request sent so far; true when one was refused since the
// watch began or since the last call.
bool TakeRefusal(Display* display);

void EndRefusalWatch();

// The size of the mode that the display's primary output (or its first lit one) shows now.
bool ReadScreenMode(Display* display, ScreenSize* size);

// True when that output lists a mode of the size.
bool ScreenHasMode(Display* display, ScreenSize size);

// Puts that output into its mode of the size and the screen to the same size.
bool SetScreenMode(Display* display, ScreenSize size);
