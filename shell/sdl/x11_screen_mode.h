// The X display's screen mode read and set through RandR, beside SDL, for the modes that SDL of
// one copy of the game cannot know: those another copy left behind.
#pragma once

struct ScreenSize {
    int width;
    int height;
};

// The size of the mode that the display's primary output (or its first lit one) shows now.
bool ReadScreenMode(ScreenSize* size);

// True when that output lists a mode of the size.
bool ScreenHasMode(ScreenSize size);

// Puts that output into its mode of the size and the screen to the same size.
bool SetScreenMode(ScreenSize size);
