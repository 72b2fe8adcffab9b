// Translation of SDL key events into the game's keys, the ones a player binds.
#pragma once

#include <SDL2/SDL_keyboard.h>

#include "session/key_names.h"

// The key of an SDL key event, or NoKey for a key the game does not name. Letters go by the
// layout's letter, the other keys by their place. The keypad's digits and its point follow NumLock
// as on Windows: Keypad 0 to 9 and Keypad . with it on, the keys printed below them (Keypad Insert,
// Keypad End, ...) with it off.
Key KeyOf(const SDL_Keysym& keysym);

// Whether an SDL key event is of a key that Windows delivers as a system key (IsSystemKey of
// session/key_names.h).
bool IsSystemKey(const SDL_Keysym& keysym);
