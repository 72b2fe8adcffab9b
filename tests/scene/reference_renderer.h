// The frame drawn tile by tile in the documented order, each tile a colored base quad under its
// textured quad: what the game's batched frame must match pixel for pixel.
#pragma once

#include "game/rules.h"

void DrawReferenceScene(TickMs now);
