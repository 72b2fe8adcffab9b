// The message loop of one pass and the handling of each event, the roles of the Windows message
// loop and window procedure: SDL's events translated into the session's calls.
#pragma once

#include "shell/sdl/game_window.h"

// Runs frames and handles events until the pass ends: by a close request, by the request for the
// other display mode (SIGUSR1, Alt+Enter or F11) or by a terminating signal.
void RunMessageLoop(GameWindow& gameWindow);
