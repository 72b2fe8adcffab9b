// The frame update: key latches, game states and the help screen, moves with wrap-around, drops and
// the end of a blink.
#include <cstdlib>
#include <iterator>

#include "game/rules.h"

namespace {

// The codes of the game's keys; bit i of the help screen's key sets stands for GameKeyCodes[i].
constexpr int GameKeyCodes[] = {VkLeft, VkRight, VkSpace, VkEscape, VkF1};

bool KeyDown(int code) {
    return keys[code] != 0;
}

unsigned GameKeysDown() {
    unsigned down = 0;
    for (unsigned bit = 0; bit < std::size(GameKeyCodes); ++bit) {
        down |= KeyDown(GameKeyCodes[bit]) ? 1u << bit : 0u;
    }
    return down;
}

// True when the update opened the help or found it showing: such an update does nothing else.
bool UpdateHelp() {
    if (gameState == StateHelp) {
        const unsigned down = GameKeysDown();
        helpKeysHeldOver &= down;
        const bool released = (helpKeysPressed & ~down) != 0;
        helpKeysPressed = down & ~helpKeysHeldOver;
        if (released) {
            gameState = StateTitle;
            // The key just released is up in the latches, so the title cannot take its release
            // for a start or a quit.
            spaceHeld = KeyDown(VkSpace);
            escapeHeld = KeyDown(VkEscape);
            helpHeld = KeyDown(VkF1);
        }
        return true;
    }
    const bool pressed = KeyDown(VkF1) && !helpHeld;
    helpHeld = KeyDown(VkF1);
    if (!pressed || gameState != StateTitle) {
        return false;
    }
    gameState = StateHelp;
    helpKeysHeldOver = GameKeysDown();
    helpKeysPressed = 0;
    return true;
}

bool HelpUpdateIsDue() {
    const unsigned down = GameKeysDown();
    return (helpKeysHeldOver & ~down) != 0 || (down & ~helpKeysHeldOver) != helpKeysPressed;
}

// True when the release asks to quit.
bool UpdateEscape(TickMs now) {
    if (!escapeHeld) {
        escapeHeld = KeyDown(VkEscape);
        return false;
    }
    if (KeyDown(VkEscape)) {
        return false;
    }
    escapeHeld = false;
    if (gameState == StateTitle) {
        // Kept on purpose (docs/behaviour.md): Escape on the title ends the program with status 1.
        // The rules ask, the session ends the run; the game stays on the title meanwhile.
        quitRequested = true;
        return true;
    }
    if (gameState == StatePlaying) {
        EnterGameOver(now);
    } else if (gameState == StateGameOver) {
        gameState = StateTitle;
    }
    return false;
}

void UpdateSpace(TickMs now) {
    if (!spaceHeld) {
        spaceHeld = KeyDown(VkSpace);
        return;
    }
    if (KeyDown(VkSpace)) {
        return;
    }
    spaceHeld = false;
    if (gameState == StateGameOver) {
        // Kept on purpose (docs/behaviour.md): a release before the hold ends is spent.
        if (DeadlinePassed(now, deadline)) {
            gameState = StateTitle;
        }
    } else if (gameState == StateTitle) {
        StartNewGame();
    }
}

void UpdateMovement(TickMs now) {
    const bool left = KeyDown(VkLeft);
    const bool right = KeyDown(VkRight);
    const bool space = KeyDown(VkSpace);
    // Kept on purpose (docs/behaviour.md): after any move or drop the next one waits for Left,
    // Right and Space all up, and Left wins over Right.
    if (moveLatched) {
        if (!left && !right && !space) {
            moveLatched = false;
        }
        return;
    }
    if (left) {
        moveLatched = true;
        if (--pieceColumn < leftReach) {
            pieceColumn = BoardColumns - rightSpan;
        }
    } else if (right) {
        moveLatched = true;
        if (++pieceColumn > BoardColumns - rightSpan) {
            pieceColumn = leftReach;
        }
    } else if (space) {
        DropPiece(now);
    }
}

}  // namespace

void UseKeyState(const KeyState& keyState) {
    keys = keyState;
}

// Kept on purpose (docs/behaviour.md): the board, piece and score of the last game stay in memory
// until the next new game.
void InitializeRules(TickMs seed) {
    std::srand(seed);
    gameState = StateTitle;
    quitRequested = false;
    ReleaseKeyLatches();
}

void ReleaseKeyLatches() {
    spaceHeld = false;
    escapeHeld = false;
    moveLatched = false;
    helpHeld = false;
    helpKeysHeldOver = 0;
    helpKeysPressed = 0;
}

void UpdateGame(TickMs now) {
    if (UpdateHelp()) {
        return;
    }
    // The update that asks to quit does nothing else, as when it ended the program.
    if (UpdateEscape(now)) {
        return;
    }
    UpdateSpace(now);
    // Kept on purpose (docs/behaviour.md): a game started by this update may move its first piece
    // in it.
    if (gameState != StatePlaying) {
        return;
    }
    if (clearing) {
        if (DeadlinePassed(now, deadline)) {
            CollapseMarked();
            FindGroups(now);
        }
        return;
    }
    UpdateMovement(now);
}

bool UpdateIsDue(TickMs now) {
    // The title's latches wait while the help shows.
    if (gameState == StateHelp) {
        return HelpUpdateIsDue();
    }
    const bool space = KeyDown(VkSpace);
    if (KeyDown(VkEscape) != escapeHeld || space != spaceHeld || KeyDown(VkF1) != helpHeld) {
        return true;
    }
    if (gameState != StatePlaying) {
        return false;
    }
    if (clearing) {
        return DeadlinePassed(now, deadline);
    }
    const bool moveKey = KeyDown(VkLeft) || KeyDown(VkRight) || space;
    return moveLatched != moveKey;
}

void StartNewGame() {
    for (int i = 0; i < BoardCells; ++i) {
        board[i] = 0;
        clearMarks[i] = false;
    }
    score = 0;
    OnScoreChanged();
    NewPiece();
    clearing = false;
    gameState = StatePlaying;
}

void DropPiece(TickMs now) {
    moveLatched = true;
    // Block 2 first, so that a block hanging below another lands before it.
    for (int n = PieceBlocks - 1; n >= 0; --n) {
        const int column = pieceColumn + PieceBlockOffset(n).columns;
        // Kept on purpose (docs/behaviour.md): a block that meets a full column ends the game, and
        // the other blocks still land and score.
        if (board[CellIndex(0, column)] != 0) {
            EnterGameOver(now);
        }
        int row = 0;
        while (row < BoardRows && board[CellIndex(row, column)] == 0) {
            ++row;
        }
        // A block that meets a full column is lost.
        if (row > 0) {
            board[CellIndex(row - 1, column)] = piece[n].value;
        }
    }
    FindGroups(now);
    NewPiece();
}

void EnterGameOver(TickMs now) {
    OnGameOver();
    gameState = StateGameOver;
    deadline = Deadline{now, GameOverHoldMs};
}
