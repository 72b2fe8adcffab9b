// When the picture next changes by itself, from the rules' state and the blink.
#include "session/picture_changes.h"

#include <algorithm>

#include "game/rules.h"
#include "scene/blink.h"

uint32_t MsToNextChange(TickMs now) {
    if (UpdateIsDue(now)) {
        return 0;
    }
    if (gameState == StateTitle || gameState == StateHelp) {
        return NoChangeDue;
    }
    uint32_t ms = NoChangeDue;
    // The blink's end removes the marked tiles; the game-over hold's end lets Space leave.
    if ((clearing || gameState == StateGameOver) && !DeadlinePassed(now, deadline)) {
        ms = MsUntilPassed(now, deadline);
    }
    // Marked tiles blink in play and, after a drop that ended the game, on the game-over screen;
    // steady marks keep their look until the deadline.
    if (clearing) {
        ms = std::min(ms, MsToNextBlinkPhase(now));
    }
    return ms;
}
