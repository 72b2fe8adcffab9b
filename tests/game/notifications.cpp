// The rules' notifications, counted for the tests.
#include "game/rules.h"

int scoreNotifications;
int gameOverNotifications;

void OnScoreChanged() {
    ++scoreNotifications;
}
void OnGameOver() {
    ++gameOverNotifications;
}
