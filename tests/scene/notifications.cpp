// The rules' notifications, which the render tests do not follow.
#include "game/rules.h"

void OnScoreChanged() {}
void OnGameOver() {}
