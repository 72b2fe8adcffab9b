// Translation of the browser's key events into the game's keys, the ones a player binds.
#pragma once

#include "session/key_input.h"
#include "session/key_names.h"

// The key of a KeyboardEvent by its code (the key's place) and key (what the layout and the lock
// keys make of it), or NoKey for a key the game does not name. Letters go by the layout's letter
// when the layout gives one, the other keys by their place. The keypad's digits and its point
// follow NumLock as on the desktop: Keypad 0 to 9 and Keypad . while the key gives a character,
// the keys printed below them (Keypad Insert, Keypad End, ..., Keypad Delete) while it gives their
// names.
Key KeyOfCode(const char* code, const char* key);

// The physical key of a code, the same at its press and its release whatever NumLock does
// meanwhile: 1 to PhysicalCodeCount for the codes the game names, NoPhysicalKey for the others.
int PhysicalKeyOfCode(const char* code);

// Physical keys above the keyboard's codes are free for the page's data-key elements
// (key_elements.cpp).
constexpr int PhysicalCodeCount = 128;
