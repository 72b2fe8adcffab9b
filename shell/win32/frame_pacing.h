// Frame pacing on Win32: the display's refresh rate, the timed buffer swap, and the wait for the
// next frame that any message ends at once.
#pragma once

#include "shell/win32/game_window.h"

// Starts pacing anew for a window just created (its first swaps are timed again) and asks for a
// one-millisecond timer, so that the waits end on time.
void StartFramePacing();
// Gives the timer's resolution back at the end of the pass.
void StopFramePacing();
// Swaps the window's buffers and times the swap.
void SwapFrameBuffers(const GameWindow& game);
// True when the next frame is due. Otherwise waits until it is or a message arrives, and returns
// false.
bool NextFrameIsDue();
