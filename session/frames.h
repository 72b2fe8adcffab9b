// The frames of a pass: when the next one is due, and the update and scene of one frame.
#pragma once

#include <cstdint>

#include "game/tick.h"

// FrameWaitMs's answer while nothing is to be drawn until an event comes.
constexpr int WaitForEvent = -1;

// Starts the frames of a window just created on a display of refreshHz frames per second (0 when
// unknown): the pacer times its first swaps again.
void StartFrames(int refreshHz);

// How long the shell's loop may wait for an event before the next frame, at nowNs of a monotonic
// clock: 0 when a frame is due now, else the milliseconds to the next frame's deadline, rounded
// up so that the frame is due when the wait times out; WaitForEvent while the window is hidden.
int FrameWaitMs(bool windowVisible, int64_t nowNs);

// The rules' update and the scene of one frame at one tick; the shell then swaps the buffers and
// tells FrameSwapped how long the swap took. Escape released on the title ends the process inside.
void DrawFrame(TickMs now);
void FrameSwapped(int64_t swapNs);
