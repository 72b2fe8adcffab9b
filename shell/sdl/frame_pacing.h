// Frame pacing on SDL: the display's refresh rate, the timed buffer swap, and the wait for the
// next frame that any event ends at once.
#pragma once

#include "shell/sdl/game_window.h"

// Starts pacing anew for a window just created: its first swaps are timed again.
void StartFramePacing(const GameWindow& gameWindow);
// Swaps the window's buffers and times the swap.
void SwapFrameBuffers(const GameWindow& gameWindow);
// True when the next frame is due. Otherwise waits until it is or an event arrives, leaving the
// event queued, and returns false. The wait is never longer than one frame, so that the loop looks
// at the signal flags at least that often.
bool NextFrameIsDue();
