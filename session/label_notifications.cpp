// The game's answer to the rules' notifications: the labels follow the score and the end of a game,
// and the run keeps the ended game's score when it keeps a best score. Kept in a file of its own so
// that a program with its own answers (the simulator) links without it.
#include "game/rules.h"
#include "session/asset_build.h"
#include "session/best_score.h"

void (*keepEndedGameScore)(int score, bool gameJustEnded) = nullptr;

// A drop that ends the game still lands its other blocks and scores their groups after the end
// (docs/behaviour.md): the ended game's score is kept again with each point.
void OnScoreChanged() {
    RefreshScoreLabel();
    if (gameState == StateGameOver && keepEndedGameScore != nullptr) {
        keepEndedGameScore(score, false);
    }
}

// Each block of a drop that meets a full column raises it; only the first comes while in play.
void OnGameOver() {
    RefreshMessageLabel();
    if (keepEndedGameScore != nullptr) {
        keepEndedGameScore(score, gameState == StatePlaying);
    }
}
