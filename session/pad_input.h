// The gamepads as one more source of the game's keys: the D-pad and the left stick move, A and
// Start drop, Back quits, on any pad, while the game's window has the keyboard focus.
#pragma once

#include "game/tick.h"

// The buttons the game binds, in the standard controller layout.
enum class PadButton : int { DpadLeft, DpadRight, South, Start, Back };

// How many pads play at once; a pad beyond them is not heard until one goes.
constexpr int MaxPads = 16;

// The stick's x axis as both platforms give it: -32768 is full left, 32767 full right. It presses
// Left or Right beyond half of its travel and lets go back inside 0.3 of it.
constexpr int StickFullTravel = 32767;
constexpr int StickPressAt = StickFullTravel / 2;
constexpr int StickReleaseInside = StickFullTravel * 3 / 10;

// A pad is named by the shell's own id for it (SDL's instance id, XInput's slot); a pad first named
// by an event is connected.
void PadButtonChanged(int padId, PadButton button, bool down, TickMs now);
void PadStickMoved(int padId, int x, TickMs now);
// The pad went away: whatever it held goes up.
void PadRemoved(int padId, TickMs now);

// The game's window gained or lost the keyboard focus. Pads are heard only while it has it; losing
// it lets go of everything the pads hold. A new window counts as focused until the window system
// says otherwise, as a bare X server without a window manager never does.
void PadFocusChanged(bool focused, TickMs now);

// Every pad's buttons and stick up, as at every new window, and the window focused; the pads stay
// connected. A button held across a new window counts only once it is pressed again, and a stick
// held out of the centre across it, across a focus loss or pushed without the focus, only once it
// came back inside the release zone.
void ReleaseAllPads();
