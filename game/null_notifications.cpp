// Answers to the rules' notifications that do nothing, for the programs that follow neither the
// score nor the end of a game (render tests, benchmarks).
#include "game/rules.h"

void OnScoreChanged() {}
void OnGameOver() {}
