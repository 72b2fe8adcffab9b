// The keys that switch between fullscreen and a window and keep the game: Alt+Enter and F11.
#pragma once

#include <windows.h>

// A key message of F11, or a key-down of Enter (main or keypad, its press or its auto-repeat)
// while Alt is held as a plain Alt: a system key with the Alt context bit. With AltGr, which
// Windows reads as Ctrl with Alt, Enter comes as an ordinary key. None of these messages reaches
// the key state or the default processing. Enter let go while Alt is held is no switch key: a
// bound Enter that went down for the game goes up as any key let go with Alt held.
bool IsDisplaySwitchKey(UINT message, WPARAM wParam, LPARAM lParam);

// The first key-down of a switch key; the auto-repeat of a held one switches nothing.
bool IsDisplaySwitchPress(UINT message, WPARAM wParam, LPARAM lParam);
