// The keys that switch between fullscreen and a window and keep the game: Alt+Enter and F11.
#pragma once

#include <SDL2/SDL_events.h>

// F11, or Enter (main or keypad) with either Alt held as a plain Alt. Their events never reach
// the key state. Alt with Ctrl, which is how Windows reads AltGr, is no plain Alt.
bool IsDisplaySwitchKey(const SDL_Keysym& keysym);

// The first key-down of a switch key; the auto-repeat of a held one switches nothing.
bool IsDisplaySwitchPress(const SDL_KeyboardEvent& event);
