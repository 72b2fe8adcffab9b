// The blink of marked tiles: whether they show at a tick, and when that next changes.
#pragma once

#include <cstdint>

#include "game/tick.h"

// How marked tiles show while their group waits to clear: blinking, or one steady look.
enum class BlinkStyle { Classic, Steady };

// The style of the marks from now on; Classic until chosen.
void UseBlinkStyle(BlinkStyle style);

// MsToNextBlinkPhase's answer while the marks keep one look: their look never changes by itself.
constexpr uint32_t NoBlinkPhase = UINT32_MAX;

// True when the marked tiles show steadily in their marked look instead of blinking.
bool MarksAreSteady();

// Marked tiles blink in 200 ms phases over the second before the rules' deadline: hidden in the
// even phases, shown in the odd ones. Steady marks always show.
bool BlinkShows(TickMs now);

// Milliseconds from now until BlinkShows next gives another answer, at least 1; NoBlinkPhase with
// steady marks. At the wrap of the time since the deadline's start the phases start afresh, so
// the answer never reaches past it.
uint32_t MsToNextBlinkPhase(TickMs now);
