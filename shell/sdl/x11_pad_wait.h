// The loop's wait while a pad is plugged in: on X, the X connection's, woken to hear the pads.
#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

// Waits as SDL_WaitEventTimeout does, for ever when waitMs is WaitForEvent. While a joystick is
// plugged in, SDL 2.26 waits by polling every millisecond, which keeps the idle game busy; on X
// the wait is then the X connection's, woken every PadPollMs to hear the pads.
int WaitForEventOrPad(SDL_Window* window, SDL_Event* event, int waitMs);
