// The run of the game as passes of window, start-up build, message loop and teardown, and the
// requests that end a pass: a close, the other display mode at the title, or the other display
// mode keeping the game.
#pragma once

#include "session/window_mode.h"

// Runs passes, the first fullscreen or as a window, until a close request or a failure; the
// display modes switch between the window and fullscreenMode, and a refused switched mode leaves
// the desktop's fullscreen for the rest of the run. Returns the exit status: ExitClosed
// after a close request, ExitFromTitle after the rules asked to quit (Escape released on the
// title), ExitStartFailed when a window or the start-up build failed (the failure is shown or
// reported first).
int RunGamePasses(bool startFullscreen, WindowMode fullscreenMode);

// Whether the rules asked to quit: a shell whose loop can end returns from it at once, and the run
// ends after this pass. A shell with no program to end (the browser's) never asks, and the game
// stays on the title.
bool PassIsOver();

// Each request ends the current pass: the shell's loop returns to the session once it has made
// one.
// A close request or a terminating signal: the run ends after this pass.
void RequestClose();
// Message 1025 or SIGUSR1: the next pass opens the other display mode and starts at the title.
void RequestDisplayToggle();
// Alt+Enter or F11: the next pass opens the other display mode and the game goes on.
void RequestDisplaySwitch();
