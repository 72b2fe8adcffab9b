// The message loop of one pass and the window procedure that turns paint messages into frames and
// key messages into the keyboard state.
#pragma once

#include <windows.h>

#include "shell/win32/game_window.h"

// False ends the run after the current pass; set by a close request.
extern bool appRunning;
// The display mode of the next pass's window.
extern bool fullscreenWanted;
// Set by Alt+Enter and F11: the next pass goes on with the game instead of starting at the title.
extern bool gameKeptAcrossSwitch;

// The procedure of the game's window class.
LRESULT CALLBACK GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Dispatches the game window's messages until its quit message ends the pass: a close request or
// the request for the other display mode (message 1025, Alt+Enter or F11).
void RunMessageLoop(const GameWindow& game);
