// The gamepads on Linux: SDL's game controllers opened as they come, their events turned into the
// session's pad calls, and the player's own controller mappings.
#pragma once

#include <SDL2/SDL_events.h>

// Starts SDL's game controllers, once per run, so that the pads stay open across the windows of
// the display switches, and adds the mappings of the player's gamecontrollerdb.txt. Without them
// the game plays on with the keyboard alone.
void StartPads();

// Opens a pad that came, closes one that went, and passes on what a pad's buttons and left stick
// did; every other event is left alone.
void HandlePadEvent(const SDL_Event& event);
