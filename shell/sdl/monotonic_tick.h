// The frame tick on Linux: milliseconds since boot, like the Windows tick count.
#pragma once

#include "game/tick.h"

TickMs ReadTick();
