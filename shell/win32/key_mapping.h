// Translation of Windows key messages into the game's keys, the ones a player binds.
#pragma once

#include <windows.h>

#include "session/key_names.h"

// The physical key of a key message, as KeyboardKeyChanged takes it: the scan code (bits 16 to 23
// of lParam) with the extended bit (24) above it.
int PhysicalKeyOf(LPARAM lParam);

// The key of a key message's virtual-key code and lParam, or NoKey for a key the game does not
// name. The extended bit tells the arrows, Insert, Delete, Home, End, Page Up and Page Down, Enter
// and the right Ctrl and Alt from the keypad's and the left ones; the scan code tells the right
// Shift from the left. With NumLock on Windows gives the keypad's digits and point their own codes,
// with it off those of the keys printed below them, without the extended bit.
Key KeyOf(WPARAM wParam, LPARAM lParam);
