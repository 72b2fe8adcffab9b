// The rules' invariants and the frame-by-frame score and blink accounting, shared by the
// property test and the rules fuzzer.
#include "rules_invariants.h"

#include <cstring>

// Cells are checked first, column by column from the top down, then the piece. The result is a
// string literal, so the caller has nothing to free.
const char* BrokenRulesInvariant() {
    for (int col = 0; col < BoardColumns; ++col) {
        bool tileAbove = false;
        for (int row = 0; row < BoardRows; ++row) {
            const int cell = CellIndex(row, col);
            if (board[cell] < 0 || board[cell] > HighestTileValue) {
                return "a cell holds a value outside 0 to 5";
            }
            if (clearMarks[cell] && board[cell] == 0) {
                return "a mark on an empty cell";
            }
            // Tiles must rest on the floor or on other tiles. Reading down a column, 0, 0, 3, 0
            // fails at the last cell, while empty cells above the first tile are fine.
            if (tileAbove && board[cell] == 0) {
                return "a gap under a tile";
            }
            tileAbove = tileAbove || board[cell] != 0;
        }
    }
    // The piece covers columns pieceColumn - leftReach to pieceColumn + rightSpan - 1. With two
    // right links (reach 0, span 3) on ten columns, pieceColumn may be 0 to 7.
    if (leftReach > pieceColumn || pieceColumn > BoardColumns - rightSpan) {
        return "the piece hangs outside the board";
    }
    if (piece[0].link == LinkDown) {
        return "block 0 links down";
    }
    if (piece[1].link != piece[0].link && piece[1].link != LinkDown) {
        return "block 1 turns back against block 0";
    }
    return "";
}

int MarkedTileCount() {
    int count = 0;
    for (bool mark : clearMarks) {
        count += mark;
    }
    return count;
}

// UpdateGame() changes this state in place, so the frame's starting values have to be copied
// before it runs.
void WatchBeforeFrame(FrameWatch& watch) {
    watch.wasPlaying = gameState == StatePlaying;
    watch.wasClearing = clearing;
    watch.marksBefore = MarkedTileCount();
    std::memcpy(watch.boardBefore, board, sizeof board);
}

const char* BrokenFrameRule(FrameWatch& watch, TickMs now) {
    // Only a new game enters play; the end of a blink always removes tiles.
    const bool newGame = !watch.wasPlaying && gameState == StatePlaying;
    // The end of a blink is read from the changed board, not from the clearing flag, since the
    // same update may mark new tiles.
    const bool blinkEnded = watch.wasPlaying && watch.wasClearing &&
                            std::memcmp(watch.boardBefore, board, sizeof board) != 0;
    const bool blinkDue = DeadlinePassed(now, Deadline{watch.searchTick, BlinkMs});
    // A frame that leaves play is exempt from the timing check.
    if (watch.wasPlaying && watch.wasClearing && gameState == StatePlaying &&
        blinkEnded != blinkDue) {
        return blinkEnded ? "a blink ended early" : "a blink outlasted its second";
    }
    const int marksNow = MarkedTileCount();
    // After a blink ends, the marks present are all new: 3 before and 4 now count as 4. Otherwise
    // the growth counts, so 3 before and 3 now add nothing.
    const int newlyMarked = newGame ? 0 : blinkEnded ? marksNow : marksNow - watch.marksBefore;
    watch.markedSoFar = newGame ? 0 : watch.markedSoFar + newlyMarked;
    if (newlyMarked > 0) {
        // New marks restart the blink's clock. This must follow the blinkDue test, which needs the
        // earlier search's tick.
        watch.searchTick = now;
    }
    return score == watch.markedSoFar ? "" : "the score differs from the tiles marked";
}
