// The start-up build of every canvas and texture, and the labels that follow score and game over.
#pragma once

#include "game/key_codes.h"
#include "game/tick.h"

// Needs the new window's GL context current. False at the first canvas or picture that fails.
bool InitializeGame(KeyState& keyState, TickMs seed);
void RefreshScoreLabel();
void RefreshMessageLabel();
