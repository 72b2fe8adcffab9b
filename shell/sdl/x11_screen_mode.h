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

// One of the server's modes, by its RandR id: two modes of one size may differ in refresh rate.
struct ScreenMode {
    XID id;
    int width;
    int height;
};

// The mode that the display's primary output (or its first lit one) shows now.
bool ReadScreenMode(Display* display, ScreenMode* current);

// True when that output still lists the mode.
bool ScreenHasMode(Display* display, XID mode);

// Puts that output's controller, with every output it drives, into the mode and the screen to
// the mode's size.
bool SetScreenMode(Display* display, XID mode);
