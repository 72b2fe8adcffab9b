// The keys that switch between fullscreen and a window and keep the game: Alt+Enter and F11.
#pragma once

#include <SDL2/SDL_events.h>

// A key-down, first or repeated, of F11 or of Enter (main or keypad) with either Alt held as a
// plain Alt: the switch's own, which never reaches the key state. Alt with Ctrl, which is how
// Windows reads AltGr, is no plain Alt. A key-up is never the switch's: a key that went down for
// the game, such as a bound Enter let go while Alt is held, goes up like any other.
bool IsDisplaySwitchKey(const SDL_KeyboardEvent& event);

// The first key-down of a switch key; the auto-repeat of a held one switches nothing.
bool IsDisplaySwitchPress(const SDL_KeyboardEvent& event);
