// The blink of marked tiles: whether they show at a tick, and when that next changes.
#pragma once

#include <cstdint>

#include "game/tick.h"

// How marked tiles show while their group waits to clear: blinking, or one steady look.
enum class BlinkStyle { Classic, Steady };

// The style of the marks from now on; Classic until chosen.
void UseBlinkStyle(BlinkStyle style);

// Marked tiles blink in 200 ms phases over the second before the rules' deadline: hidden in the
// even phases, shown in the odd ones.
bool BlinkShows(TickMs now);

// Milliseconds from now until BlinkShows next gives another answer, at least 1. At the wrap of the
// time since the deadline's start the phases start afresh, so the answer never reaches past it.
uint32_t MsToNextBlinkPhase(TickMs now);
