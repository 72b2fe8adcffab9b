// The game's answer to the rules' notifications: the labels follow the score and the end of a game.
// Kept in a file of its own so that a program with its own answers (the simulator) links without
// it.
#include "game/rules.h"
#include "session/asset_build.h"

void OnScoreChanged() {
    RefreshScoreLabel();
}

void OnGameOver() {
    RefreshMessageLabel();
}
