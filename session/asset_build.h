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
// The best score's label under the game-over message: the start-up build makes it only once the
// run keeps a best score (best_score.h), and the game-over screen then shows it.
void UseBestScoreLabel(bool used);
// "Best: N", or "New best: N" when the game that just ended set it; kept for the rebuild of a
// display switch.
void RefreshBestScoreLabel(int best, bool isNew);
