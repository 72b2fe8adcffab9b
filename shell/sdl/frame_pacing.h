// Frame pacing on SDL: the display's refresh rate, the monotonic clock and the timed buffer swap;
// the session decides when a frame is due.
#pragma once

#include <cstdint>

#include "shell/sdl/game_window.h"

// Starts the session's frames anew for a window just created, at its display's refresh rate.
void StartFramePacing(const GameWindow& gameWindow);
// Nanoseconds of the monotonic clock.
int64_t NowNs();
// Swaps the window's buffers and tells the session how long the swap took.
void SwapFrameBuffers(const GameWindow& gameWindow);
