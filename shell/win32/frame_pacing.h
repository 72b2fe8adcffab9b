// Frame pacing on Win32: the display's refresh rate, the performance counter, the timer's
// resolution and the timed buffer swap; the session decides when a frame is due.
#pragma once

#include <cstdint>

#include "shell/win32/game_window.h"

// Starts the session's frames anew for a window just created, at the display's refresh rate, and
// asks for a one-millisecond timer, so that the waits end on time.
void StartFramePacing();
// Gives the timer's resolution back at the end of the pass.
void StopFramePacing();
// Nanoseconds of the performance counter.
int64_t NowNs();
// Swaps the window's buffers and tells the session how long the swap took.
void SwapFrameBuffers(const GameWindow& game);
