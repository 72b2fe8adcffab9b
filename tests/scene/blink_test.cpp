// The blink of marked tiles: 200 ms phases of the second before the deadline, at any tick.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace {

struct BlinkCase {
    int elapsed;
    bool shown;
};

// Elapsed time since the marking; phase = elapsed / 200 truncated toward zero, shown when odd.
constexpr BlinkCase blinkCases[] = {
    {0, false},    {199, false}, {200, true},  {399, true},   {400, false},  {599, false},
    {600, true},   {799, true},  {800, false}, {999, false},  {1000, true},  {-1, false},
    {-199, false}, {-200, true}, {-399, true}, {-400, false}, {-599, false},
};

// Ticks of the marking: early on, where a float tick is still exact, far above 2^24 ms, just
// before the 32-bit wrap (the blink crosses it) and at the wrap itself.
constexpr TickMs markingTicks[] = {5000, 3000000000u, 0xFFFFFE00u, 0};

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

    // Draws the frame at the given time since the marking; true when the marked tile shows.
    static bool MarkedTileShows(TickMs marking, int elapsed) {
        deadline = TickAfter(marking, BlinkMs);
        DrawScene(marking + static_cast<TickMs>(elapsed));
        EXPECT_EQ(CentreOf(TileRect(MarkedRow, PlainCol)), TileTextureColor(4))
            << "an unmarked tile always shows";
        const Rgb marked = CentreOf(TileRect(MarkedRow, MarkedCol));
        EXPECT_TRUE(marked == TileTextureColor(2) || marked == White);
        return marked == TileTextureColor(2);
    }
};

TEST_F(BlinkTest, MarkedTilesShowInOddPhasesOnly) {
    clearing = true;
    for (const TickMs marking : markingTicks) {
        for (const BlinkCase& blink : blinkCases) {
            SCOPED_TRACE(::testing::Message()
                         << "marked at " << marking << ", elapsed " << blink.elapsed);
            EXPECT_EQ(MarkedTileShows(marking, blink.elapsed), blink.shown);
        }
    }
}

TEST_F(BlinkTest, MarksDoNotBlinkWhileNotClearing) {
    clearing = false;
    EXPECT_TRUE(MarkedTileShows(5000, 0));
}

// The game-over screen keeps drawing marked tiles by the blink rule, against whatever deadline
// the rules hold there.
TEST_F(BlinkTest, MarkedTilesGoOnBlinkingOnTheGameOverScreen) {
    clearing = true;
    gameState = StateGameOver;
    EXPECT_FALSE(MarkedTileShows(5000, 100));
    EXPECT_TRUE(MarkedTileShows(5000, 300));
}

}  // namespace
