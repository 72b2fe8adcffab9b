// The frames of a pass: a frame is drawn only when the picture changes, paced at the display's
// refresh rate, with the update and scene of one frame.
#pragma once

#include <cstdint>

#include "game/tick.h"

// FrameWaitMs's answer while nothing is to be drawn until an event comes.
constexpr int WaitForEvent = -1;

// Starts the frames of a window just created on a display of refreshHz frames per second (0 when
// unknown): the pacer times its swaps again, and the new window gets its first frames.
void StartFrames(int refreshHz);

// Asks for a frame: a key changed the game.
void WantFrame();
// Asks for the frames a changed window needs: it was shown, exposed, uncovered, resized, moved or
// restored. A drawable that the window system resized may take the first frame after the change at
// its old size, so the next refresh draws the picture once more.
void WindowChanged();

// How long the shell's loop may wait for an event before it draws, at the tick `now` and nowNs of
// a monotonic clock: 0 when a frame is to be drawn now; else the milliseconds until the next frame
// the display can take (rounded up, so that the frame is due when the wait times out) or until
// the picture next changes by itself; WaitForEvent while the window is hidden or nothing changes.
// With unpaced frames asked for, every call asks for a frame.
int FrameWaitMs(bool windowVisible, TickMs now, int64_t nowNs);

// The rules' update and the scene of one frame at one tick; the shell then swaps the buffers and
// tells FrameSwapped how long the swap took.
void DrawFrame(TickMs now);
void FrameSwapped(int64_t swapNs);
