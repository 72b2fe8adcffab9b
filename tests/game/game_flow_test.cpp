// Tests of the frame update: state transitions, the key latches, moves with wrap-around and drops.
#include "rules_fixture.h"

namespace {

using GameFlowTest = RulesTest;

// Ten rows of ten digits, top row first, as SetBoard reads them. SetBoard replaces the tiles only;
// it touches neither marks nor score.
const char* const emptyRows[BoardRows] = {"0000000000", "0000000000", "0000000000", "0000000000",
                                          "0000000000", "0000000000", "0000000000", "0000000000",
                                          "0000000000", "0000000000"};

// Fills one column from row freeCells down to the bottom and leaves the others alone. Row 0 is the
// top, so freeCells 0 makes a full column and 1 leaves only the top cell open.
void FillColumn(int col, int freeCells) {
    for (int row = 0; row < BoardRows; ++row) {
        // Alternating 4s and 5s never qualify.
        board[CellIndex(row, col)] = row < freeCells ? 0 : 4 + (row + col) % 2;
    }
}

TEST_F(GameFlowTest, SpaceReleasedOnTheTitleStartsAGameWithScoreZero) {
    // A stale score and tile, so that the checks below prove the new game resets both.
    score = 9;
    board[5] = 3;
    Frame(100, {VkSpace});
    EXPECT_EQ(gameState, StateTitle);
    Frame(116);
    EXPECT_EQ(gameState, StatePlaying);
    EXPECT_EQ(score, 0);
    // Setting the score back to 0 notifies too, which lets other tests read a count of 0 as "no
    // game started".
    EXPECT_EQ(scoreNotifications, 1);
    EXPECT_EQ(board[5], 0);
}

TEST_F(GameFlowTest, EscapeReleasedOnTheTitleAsksToQuitAndDoesNothingElse) {
    // Both keys go down together so that both releases fall in the update at 116, where Escape has
    // to win.
    Frame(100, {VkEscape, VkSpace});
    EXPECT_FALSE(quitRequested) << "held, not yet released";
    Frame(116);
    EXPECT_TRUE(quitRequested);
    EXPECT_EQ(gameState, StateTitle) << "Space released in the same update starts no game";
    EXPECT_EQ(scoreNotifications, 0);
    // Where nothing ends the program the title goes on as before: Space starts a game, and a new
    // window's rules forget the request.
    Frame(132, {VkSpace});
    Frame(148);
    EXPECT_EQ(gameState, StatePlaying);
    InitializeRules(1);
    EXPECT_FALSE(quitRequested);
}

TEST_F(GameFlowTest, EscapeInPlayEndsTheGameAndEscapeOnGameOverReturnsToTheTitle) {
    StartPlaying();
    Frame(2000, {VkEscape});
    EXPECT_EQ(gameState, StatePlaying);
    Frame(2016);
    EXPECT_EQ(gameState, StateGameOver);
    EXPECT_EQ(gameOverNotifications, 1);
    // The hold is counted from the update that saw the release, 2016, not from the press at 2000.
    EXPECT_EQ(deadline, (Deadline{2016, GameOverHoldMs}));
    // Escape leaves the game-over screen at once, whatever the hold says.
    Frame(2032, {VkEscape});
    Frame(2048);
    EXPECT_EQ(gameState, StateTitle);
}

TEST_F(GameFlowTest, SpaceOnGameOverIsSpentBeforeTheHoldEndsAndWorksAfter) {
    StartPlaying();
    EnterGameOver(5000);
    Frame(5100, {VkSpace});
    // The hold runs from 5000 for 10000 ms and has passed only after 15000, so this release comes
    // one tick too early.
    Frame(15000);
    EXPECT_EQ(gameState, StateGameOver) << "released at the hold's last tick: spent";
    Frame(15001);
    EXPECT_EQ(gameState, StateGameOver) << "a spent release needs a new press";
    Frame(15002, {VkSpace});
    Frame(15003);
    EXPECT_EQ(gameState, StateTitle);
}

// Both releases arrive 116 ms into the hold, when Space alone would be spent. Escape leaves for
// the title at once, and the same update still finds Space's release there and starts a game.
TEST_F(GameFlowTest, EscapeAndSpaceReleasedTogetherOnGameOverStartANewGame) {
    StartPlaying();
    EnterGameOver(5000);
    Frame(5100, {VkSpace, VkEscape});
    Frame(5116);
    EXPECT_EQ(gameState, StatePlaying);
}

TEST_F(GameFlowTest, LeftHeldOnTheTitleMovesTheNewPieceInTheSameUpdate) {
    Frame(100, {VkSpace});
    Frame(116, {VkLeft});
    ASSERT_EQ(gameState, StatePlaying);
    // A new piece hangs at its leftmost column, so one step left wraps it. With both links to the
    // right, leftReach is 0 and rightSpan 3, which takes it from column 0 to 10 - 3 = 7.
    EXPECT_EQ(pieceColumn, BoardColumns - rightSpan) << "wrapped from its start column leftReach";
    EXPECT_TRUE(moveLatched);
}

// The drop that ends a game stays latched through the game-over screen and the title, so Left
// held as Space is released on the title starts the game without a move; the next move waits for
// Left, Right and Space all up.
TEST_F(GameFlowTest, LeftHeldOnTheTitleDoesNotMoveWhileTheLastDropIsLatched) {
    StartPlaying();
    SetBoard(emptyRows);
    // Column 0 is full, so block 0 of the piece below finds no cell and the drop ends the game.
    FillColumn(0, 0);
    SetPiece(4, LinkRight, 5, LinkRight, 4, 0);
    Frame(2000, {VkSpace});
    ASSERT_EQ(gameState, StateGameOver);
    Frame(2016, {VkEscape});
    Frame(2032);
    ASSERT_EQ(gameState, StateTitle);
    Frame(2048, {VkSpace});
    Frame(2064, {VkLeft});
    ASSERT_EQ(gameState, StatePlaying);
    EXPECT_EQ(pieceColumn, leftReach) << "the new piece stays at its start column";
    EXPECT_TRUE(moveLatched);
    // The first update in play with Left, Right and Space all up clears the latch. Without it the
    // Left at 2096 would be ignored like the one at 2064.
    Frame(2080);
    Frame(2096, {VkLeft});
    EXPECT_EQ(pieceColumn, BoardColumns - rightSpan) << "wrapped from its start column";
}

// The columns block 0 can take for a shape: leftmost is the number of left links, rightmost is 10
// less the piece's span to the right. Left then down has one left link and a span of 1, giving 1
// to 9.
struct WrapCase {
    Link link0, link1;
    int leftmost, rightmost;
};

TEST_F(GameFlowTest, MovesWrapAroundAtBothEdgesForEveryShape) {
    const WrapCase shapes[] = {{LinkLeft, LinkLeft, 2, 9},
                               {LinkLeft, LinkDown, 1, 9},
                               {LinkRight, LinkRight, 0, 7},
                               {LinkRight, LinkDown, 0, 8}};
    StartPlaying();
    TickMs now = 2000;
    for (const WrapCase& shape : shapes) {
        SetPiece(1, shape.link0, 2, shape.link1, 3, shape.leftmost);
        Frame(now++, {VkLeft});
        EXPECT_EQ(pieceColumn, shape.rightmost);
        // The updates without keys clear the move latch; without them the next key would do
        // nothing. The last one in the loop does so for the next shape.
        Frame(now++);
        Frame(now++, {VkRight});
        EXPECT_EQ(pieceColumn, shape.leftmost);
        Frame(now++);
        Frame(now++, {VkRight});
        EXPECT_EQ(pieceColumn, shape.leftmost + 1);
        Frame(now++);
    }
}

TEST_F(GameFlowTest, AHeldKeyActsOnceAndTheNextActionNeedsAllThreeUp) {
    StartPlaying();
    SetPiece(1, LinkRight, 2, LinkRight, 3, 4);
    // A hundred updates with Left down move the piece once, from 4 to 3.
    for (TickMs now = 2000; now < 2100; ++now) {
        Frame(now, {VkLeft});
    }
    EXPECT_EQ(pieceColumn, 3);
    Frame(2100, {VkRight});
    EXPECT_EQ(pieceColumn, 3) << "Right while Left's move is latched does nothing";
    Frame(2101, {VkLeft, VkRight});
    EXPECT_EQ(pieceColumn, 3);
    Frame(2102);
    EXPECT_FALSE(moveLatched);
    EXPECT_EQ(pieceColumn, 3) << "the update that clears the latch performs no action";
    Frame(2103, {VkLeft, VkRight});
    EXPECT_EQ(pieceColumn, 2) << "Left wins over Right";
}

TEST_F(GameFlowTest, ADropLandsEachBlockOnItsColumn) {
    StartPlaying();
    SetBoard(emptyRows);
    FillColumn(3, 6);
    SetPiece(4, LinkRight, 5, LinkDown, 4, 2);
    Frame(2000, {VkSpace});
    // Block 2 hangs under block 1 in column 3 and lands first.
    EXPECT_EQ(Column(2), "0000000004");
    // Rows 0 to 5 were free: block 2's 4 takes row 5, then block 1's 5 takes row 4. Landing in the
    // other order would swap the two and give "0000455454".
    EXPECT_EQ(Column(3), "0000545454");
    EXPECT_EQ(gameState, StatePlaying);
    EXPECT_TRUE(moveLatched);
    EXPECT_EQ(pieceColumn, leftReach) << "a new piece hangs at its leftmost column";
}

TEST_F(GameFlowTest, AColumnWithOneFreeCellTakesOneMoreTileThenEndsTheGame) {
    StartPlaying();
    SetBoard(emptyRows);
    FillColumn(0, 1);
    SetPiece(5, LinkRight, 4, LinkRight, 5, 0);
    Frame(2000, {VkSpace});
    EXPECT_EQ(gameState, StatePlaying);
    EXPECT_EQ(board[CellIndex(0, 0)], 5);
    // Clears the first drop's latch, or the Space at 2002 would drop nothing.
    Frame(2001);
    // Replaces the piece dealt after the first drop with a known one. Its block 0 meets column 0,
    // now full, while its 5 lands in column 1 on the 4 from the first drop, in row 8.
    SetPiece(4, LinkRight, 5, LinkRight, 4, 0);
    Frame(2002, {VkSpace});
    EXPECT_EQ(gameState, StateGameOver);
    EXPECT_EQ(gameOverNotifications, 1);
    EXPECT_EQ(board[CellIndex(8, 1)], 5) << "the other blocks still land";
    EXPECT_EQ(deadline, (Deadline{2002, GameOverHoldMs}));
}

TEST_F(GameFlowTest, ABlockBelowAnotherFillsTheLastCellAndTheOtherIsLost) {
    StartPlaying();
    SetBoard(emptyRows);
    FillColumn(6, 1);
    // Block 0 hangs over column 5, blocks 1 and 2 over column 6, where only row 0 is free.
    SetPiece(4, LinkRight, 5, LinkDown, 3, 5);
    Frame(2000, {VkSpace});
    EXPECT_EQ(board[CellIndex(0, 6)], 3) << "block 2 fills the last free cell";
    EXPECT_EQ(Column(5), "0000000004") << "block 0 lands";
    EXPECT_EQ(gameOverNotifications, 1) << "block 1 meets the full column";
    EXPECT_EQ(gameState, StateGameOver);
}

TEST_F(GameFlowTest, ThreeBlocksMeetingFullColumnsEndTheGameThreeTimesAndPlaceNothing) {
    StartPlaying();
    SetBoard(emptyRows);
    for (int col = 0; col < BoardColumns; ++col) {
        FillColumn(col, 0);
    }
    // A single 1 is enough to score, so a block placed by mistake would show in the score as well
    // as on the board.
    SetPiece(1, LinkRight, 1, LinkRight, 1, 3);
    Frame(2000, {VkSpace});
    EXPECT_EQ(gameOverNotifications, 3);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(board[CellIndex(0, 3)], 4 + 3 % 2);
}

TEST_F(GameFlowTest, AGameEndingDropStillScoresAndItsBlinkShortensTheHold) {
    StartPlaying();
    SetBoard(emptyRows);
    FillColumn(0, 0);
    SetPiece(5, LinkRight, 1, LinkRight, 5, 0);
    // Space stays down from this drop until 3100, so one press both drops the piece and, on its
    // release, leaves the game-over screen.
    Frame(2000, {VkSpace});
    EXPECT_EQ(gameState, StateGameOver);
    EXPECT_EQ(score, 1);
    EXPECT_TRUE(clearing);
    // The hold and the blink share one deadline. Block 0 starts the hold, then the 1 landing in
    // column 1 is marked and the blink's 1000 ms replace the hold's 10000.
    EXPECT_EQ(deadline, (Deadline{2000, BlinkMs}));
    Frame(3100);  // Space released after the blink's deadline leaves the game-over screen.
    EXPECT_EQ(gameState, StateTitle);
    EXPECT_EQ(MarkCount(), 1) << "no update removes marks once the game is over";
}

TEST_F(GameFlowTest, EscapeDuringABlinkKeepsTheMarks) {
    StartPlaying();
    // A lone 1 qualifies, so the search at 2000 marks just this cell and the blink would run until
    // 3000. Escape is released at 2200, well inside it.
    board[CellIndex(9, 0)] = 1;
    FindGroups(2000);
    Frame(2100, {VkEscape});
    Frame(2200);
    EXPECT_EQ(gameState, StateGameOver);
    EXPECT_TRUE(clearing);
    EXPECT_EQ(MarkCount(), 1);
    Frame(2300, {VkEscape});
    Frame(2400);
    Frame(2500, {VkSpace});
    Frame(2600);
    EXPECT_EQ(gameState, StatePlaying);
    EXPECT_EQ(MarkCount(), 0) << "a new game clears every mark";
}

TEST_F(GameFlowTest, KeysHeldThroughABlinkActOnlyAfterAllThreeAreUp) {
    StartPlaying();
    SetBoard(emptyRows);
    SetPiece(1, LinkRight, 4, LinkRight, 5, 0);
    Frame(2000, {VkSpace});
    ASSERT_TRUE(clearing);
    // Swaps in a known piece at column 3, away from the edges, so that a move shows as a plain
    // step.
    SetPiece(4, LinkRight, 5, LinkRight, 4, 3);
    Frame(2500, {VkLeft});
    // The blink began at 2000, so 3001 is the first tick past its deadline. This update ends the
    // blink, and the held Left moves nothing.
    Frame(3001, {VkLeft});
    EXPECT_FALSE(clearing);
    Frame(3002, {VkLeft});
    EXPECT_EQ(pieceColumn, 3) << "the drop's latch still holds";
    Frame(3003);
    Frame(3004, {VkLeft});
    EXPECT_EQ(pieceColumn, 2);
}

}  // namespace
