// The desktop's own mode, shared by every copy of the game on one X display, so that each copy
// gives back the mode the desktop had before any copy switched it.
#pragma once

#include "shell/sdl/x11_screen_mode.h"

// Before this copy switches the display to the game's mode: the first copy records the display's
// mode in a property of the screen's root window, later copies take the recorded one. A record
// is trusted only while the display is in the game's mode and still has the recorded one, so
// that one left by a killed copy never holds the desktop in the game's mode. False when the
// display cannot be reached; the game then leaves the mode to SDL alone.
bool JoinDesktopModeRecord(ScreenSize gameMode);

// Once this copy's fullscreen window is gone: the display back in the recorded mode, and the
// record removed when no other live copy holds it. Does nothing when this copy holds no record.
void LeaveDesktopModeRecord();
