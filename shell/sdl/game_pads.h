// The gamepads on Linux: SDL's game controllers opened as they come, their events turned into the
// session's pad calls, and the player's own controller mappings.
#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

// Starts SDL's game controllers, once per run, so that the pads stay open across the windows of
// the display switches, and adds the mappings of the player's gamecontrollerdb.txt. Without them
// the game plays on with the keyboard alone.
void StartPads();

// Opens a pad that came, closes one that went, and passes on what a pad's buttons and left stick
// did; every other event is left alone.
void HandlePadEvent(const SDL_Event& event);

// Waits as SDL_WaitEventTimeout does, for ever when waitMs is WaitForEvent. While a joystick is
// plugged in, SDL 2.26 waits by polling every millisecond, which keeps the idle game busy; on X
// the wait is then the X connection's, woken every PadPollMs to hear the pads.
int WaitForEventOrPad(SDL_Window* window, SDL_Event* event, int waitMs);
