// The gamepads on XInput: its four slots looked at while the game's loop runs, their changes
// passed on to the session's pads.
#pragma once

#include "game/tick.h"

// How long the loop may wait while a pad is connected: short enough that a tap is seen.
constexpr int ConnectedPadPollMs = 8;
// How often a slot with no pad is asked whether one came: asking an empty slot is slow.
constexpr int EmptySlotLookMs = 1000;

// Asks every connected slot, and each empty slot once its look is due, and passes what changed
// on as pad presses, stick moves and removals. The first call loads XInput (xinput1_4.dll, else
// xinput1_3.dll, else xinput9_1_0.dll); without it there are no pads and nothing is said. Answers
// how many milliseconds the loop may wait before the next poll, or WaitForEvent (session/frames.h)
// when there is nothing to poll.
int PollPads(TickMs now);
