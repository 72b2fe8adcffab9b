// The message loop of one pass and the window procedure that turns paint messages into frames and
// key messages into the session's key changes.
#pragma once

#include <windows.h>

#include "shell/win32/game_window.h"

// The procedure of the game's window class.
LRESULT CALLBACK GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Dispatches the game window's messages until its quit message ends the pass: a close request or
// the request for the other display mode (message 1025, Alt+Enter or F11).
void RunMessageLoop(const GameWindow& game);
