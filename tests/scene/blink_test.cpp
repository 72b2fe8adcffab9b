// The blink of marked tiles: 200 ms phases of the second before the deadline, at any tick and
// however long after the wait began.
#include <gtest/gtest.h>

#include <cstdint>

#include "scene_fixture.h"

namespace {

struct BlinkCase {
    int64_t elapsed;
    bool shown;
};

// Elapsed time as the blink rule counts it: the time since the wait began, less its length, plus
// 1000. During a blink that is the time since the marking; on the game-over screen after Escape
// ended a blink, the time since the game over less 9000. phase = elapsed / 200 truncated toward
// zero, shown when odd.
constexpr BlinkCase blinkCases[] = {
    {0, false},          {199, false},  {200, true},   {399, true},        {400, false},
    {599, false},        {600, true},   {799, true},   {800, false},       {999, false},
    {1000, true},        {-1, false},   {-199, false}, {-200, true},       {-399, true},
    {-400, false},       {-599, false}, {-9000, true}, {2147483848, true}, {4294957000, true},
    {4294957200, false},
};

// Ticks at which the wait began: early on, where a float tick is still exact, far above 2^24 ms,
// just before the 32-bit wrap (the blink crosses it) and at the wrap itself.
constexpr TickMs startTicks[] = {5000, 3000000000u, 0xFFFFFE00u, 0};

constexpr int MarkedRow = 9;
constexpr int MarkedCol = 4;
constexpr int PlainCol = 5;

class BlinkTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        MakeTileTextures();
        board[CellIndex(MarkedRow, MarkedCol)] = 2;
        clearMarks[CellIndex(MarkedRow, MarkedCol)] = true;
        board[CellIndex(MarkedRow, PlainCol)] = 4;
    }

    // Draws the frame at which the blink rule's elapsed time has the given value, for a wait of
    // the given length that began at start; true when the marked tile shows.
    static bool MarkedTileShows(TickMs start, uint32_t length, int64_t elapsed) {
        deadline = Deadline{start, length};
        DrawScene(start + static_cast<TickMs>(elapsed + length - BlinkMs));
        EXPECT_EQ(CentreOf(TileRect(MarkedRow, PlainCol)), TileTextureColor(4))
            << "an unmarked tile always shows";
        const Rgb marked = CentreOf(TileRect(MarkedRow, MarkedCol));
        EXPECT_TRUE(marked == TileTextureColor(2) || marked == White);
        return marked == TileTextureColor(2);
    }
};

TEST_F(BlinkTest, MarkedTilesShowInOddPhasesOnly) {
    clearing = true;
    for (const TickMs start : startTicks) {
        for (const uint32_t length : {BlinkMs, GameOverHoldMs}) {
            for (const BlinkCase& blink : blinkCases) {
                // No frame comes before the wait began.
                if (blink.elapsed + length < BlinkMs) {
                    continue;
                }
                SCOPED_TRACE(::testing::Message() << "wait of " << length << " from " << start
                                                  << ", elapsed " << blink.elapsed);
                EXPECT_EQ(MarkedTileShows(start, length, blink.elapsed), blink.shown);
            }
        }
    }
}

TEST_F(BlinkTest, MarksDoNotBlinkWhileNotClearing) {
    clearing = false;
    EXPECT_TRUE(MarkedTileShows(5000, BlinkMs, 0));
}

// The game-over screen keeps drawing marked tiles by the blink rule, against whatever deadline
// the rules hold there.
TEST_F(BlinkTest, MarkedTilesGoOnBlinkingOnTheGameOverScreen) {
    clearing = true;
    gameState = StateGameOver;
    EXPECT_FALSE(MarkedTileShows(5000, BlinkMs, 100));
    EXPECT_TRUE(MarkedTileShows(5000, BlinkMs, 300));
}

}  // namespace
