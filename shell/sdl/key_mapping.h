// Translation of SDL key events into the Windows virtual-key codes that the key state is indexed
// by.
#pragma once

#include <SDL2/SDL_keyboard.h>

// The virtual-key code of an SDL key, or -1 for a key that has none.
int VirtualKeyOf(SDL_Keycode key);

// Keys that Windows delivers as system keys (any key while Alt is held, Alt itself and F10) never
// reach the key state.
bool IsSystemKey(const SDL_Keysym& keysym);
