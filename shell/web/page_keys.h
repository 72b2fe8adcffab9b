// The page's own keys, which press a key of the game as a key of the keyboard would: the touch
// zones and the elements with a data-key. Each has a physical key of its own above the keyboard's
// codes, so that it holds the action it went down as, and a key held on the keyboard and on the
// page at once goes up only with the last.
#pragma once

#include "shell/web/key_mapping.h"

// The three touch zones, left to right.
constexpr int TouchZoneCount = 3;
constexpr int FirstTouchZoneKey = PhysicalCodeCount + 1;
// The data-key elements, in the page's order; those past the last are not heard.
constexpr int MaxKeyElements = 16;
constexpr int FirstKeyElementKey = FirstTouchZoneKey + TouchZoneCount;

static_assert(FirstKeyElementKey + MaxKeyElements <= PhysicalKeyCount);
