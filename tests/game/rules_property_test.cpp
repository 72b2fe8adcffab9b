// Many random frames from many seeds, with the rules' invariants checked after every frame.
#include <random>

#include "rules_fixture.h"

namespace {

using RulesPropertyTest = RulesTest;

void ExpectInvariants() {
    for (int col = 0; col < BoardColumns; ++col) {
        bool tileAbove = false;
        for (int row = 0; row < BoardRows; ++row) {
            const int cell = CellIndex(row, col);
            ASSERT_GE(board[cell], 0);
            ASSERT_LE(board[cell], HighestTileValue);
            ASSERT_FALSE(clearMarks[cell] && board[cell] == 0) << "mark on an empty cell";
            ASSERT_FALSE(tileAbove && board[cell] == 0) << "a gap under a tile in column " << col;
            tileAbove = tileAbove || board[cell] != 0;
        }
    }
    ASSERT_LE(leftReach, pieceColumn);
    ASSERT_LE(pieceColumn, BoardColumns - rightSpan);
    ASSERT_NE(piece[0].link, LinkDown);
    ASSERT_TRUE(piece[1].link == piece[0].link || piece[1].link == LinkDown);
}

TEST_F(RulesPropertyTest, RandomFramesKeepEveryInvariant) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        SetUp();
        InitializeRules(seed);
        NewPiece();
        // Start close enough to the wrap that most runs cross it.
        TickMs now = 4294967295u - random() % 200000u;
        TickMs searchTick = 0;
        int markedSoFar = 0;
        for (int frame = 0; frame < 20000; ++frame) {
            const unsigned roll = random() % 1000;
            const TickMs step = roll < 900 ? random() % 40 : roll < 995 ? 200 + random() % 1200
                                                                        : random() % 20000000u;
            now += step;
            // Escape is never released on the title, which would end the program.
            const bool escape = gameState == StateTitle ? escapeHeld : random() % 40 == 0;
            std::memset(keyState, 0, sizeof keyState);
            keyState[VkLeft] = random() % 4 == 0;
            keyState[VkRight] = random() % 4 == 0;
            keyState[VkSpace] = random() % 5 == 0;
            keyState[VkEscape] = escape;

            const bool wasPlaying = gameState == StatePlaying;
            const bool wasClearing = clearing;
            const int marksBefore = MarkCount();
            Board boardBefore;
            std::memcpy(boardBefore, board, sizeof board);
            UpdateGame(now);
            ASSERT_NO_FATAL_FAILURE(ExpectInvariants()) << "seed " << seed << " frame " << frame;

            // Only a new game enters play; the end of a blink always removes tiles.
            const bool newGame = !wasPlaying && gameState == StatePlaying;
            const bool blinkEnded =
                wasPlaying && wasClearing && std::memcmp(boardBefore, board, sizeof board) != 0;
            if (wasPlaying && wasClearing && gameState == StatePlaying) {
                // A blink ends exactly at the first update more than 1000 ms after its search.
                ASSERT_EQ(blinkEnded, TicksPast(now, searchTick) > static_cast<int32_t>(BlinkMs))
                    << "seed " << seed << " frame " << frame;
            }
            const int marksNow = MarkCount();
            const int newlyMarked = newGame ? 0 : blinkEnded ? marksNow : marksNow - marksBefore;
            markedSoFar = newGame ? 0 : markedSoFar + newlyMarked;
            ASSERT_EQ(score, markedSoFar) << "seed " << seed << " frame " << frame;
            if (newlyMarked > 0) {
                searchTick = now;
            }
        }
    }
}

}  // namespace
