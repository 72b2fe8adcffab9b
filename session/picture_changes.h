// When the picture next changes by itself, with no key touched: the game is turn-based, so only
// the blink of marked tiles and the end of the rules' waits move it.
#pragma once

#include <cstdint>

#include "game/tick.h"

// MsToNextChange's answer while nothing changes until a key or the window asks for a frame.
constexpr uint32_t NoChangeDue = UINT32_MAX;

// Milliseconds from now until the picture or the rules' state next changes by itself: 0 when an
// update is due now (UpdateIsDue), NoChangeDue on the title, on the help screen and while the
// piece hangs.
uint32_t MsToNextChange(TickMs now);
