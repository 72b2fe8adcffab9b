// The message loop of one pass and the handling of each event, the roles of the Windows message
// loop and window procedure.
#pragma once

#include <SDL2/SDL_events.h>

#include "shell/sdl/game_window.h"

// False ends the run after the current pass; set by a close request or a failed start.
extern bool appRunning;
// The display mode of the next pass's window.
extern bool fullscreenWanted;
// Set by Alt+Enter and F11: the next pass goes on with the game instead of starting at the title.
extern bool gameKeptAcrossSwitch;

// Handles one event for the game window; false when it ends the pass.
bool HandleWindowEvent(GameWindow& gameWindow, const SDL_Event& event);

// Runs frames and handles events until the pass ends: by a close request, by the request for the
// other display mode (SIGUSR1, Alt+Enter or F11) or by a terminating signal.
void RunMessageLoop(GameWindow& gameWindow);
