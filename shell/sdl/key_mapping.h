// Translation of SDL key events into the Windows virtual-key codes that the key state is indexed
// by.
#pragma once

#include <SDL2/SDL_keyboard.h>

// The virtual-key code of an SDL key event, or -1 for a key that has none. The keypad's digits
// and its point follow NumLock as on Windows: VK_NUMPAD0 to 9 and VK_DECIMAL with it on, the
// arrows, Home, End, Page Up and Down, Insert, Delete and Clear with it off.
int VirtualKeyOf(const SDL_Keysym& keysym);

// Keys that Windows delivers as system keys (any key while Alt is held, Alt itself and F10) never
// reach the key state.
bool IsSystemKey(const SDL_Keysym& keysym);
