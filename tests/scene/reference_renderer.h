// The tile-by-tile reference frame, each tile a colored base quad under its textured quad: what
// the game's batched frame must match pixel for pixel.
#pragma once

#include "game/rules.h"

void DrawReferenceScene(TickMs now);
