// The start-up build of every canvas and texture, and the labels that follow score and game over.
#pragma once

#include "game/key_codes.h"
#include "game/tick.h"

// Needs the new window's GL context current. False at the first canvas or picture that fails.
bool InitializeGame(KeyState& keyState, TickMs seed);
// The same build for the window of a display switch that keeps the game: board, piece, score, state
// and deadlines stay, the key latches are released and the labels in view are drawn again.
bool RebuildKeepingGame(KeyState& keyState);
void RefreshScoreLabel();
void RefreshMessageLabel();
