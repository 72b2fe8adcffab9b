// Tests of the timed waits at every tick: a blink lasts 1000 ms and the game-over hold 10000 ms,
// also at large ticks, across the 32-bit wrap, and once passed they stay passed however long the
// next update is in coming.
#include <vector>

#include "rules_fixture.h"

namespace {

class TimingTest : public RulesTest, public testing::WithParamInterface<TickMs> {};

TEST_P(TimingTest, ABlinkEndsAtTheFirstUpdateAfterOneSecond) {
    const TickMs start = GetParam();
    StartPlaying(start - 10);
    board[CellIndex(9, 4)] = 1;
    FindGroups(start);
    Frame(start + 1000);
    EXPECT_EQ(board[CellIndex(9, 4)], 1) << "still blinking 1000 ms after the search";
    Frame(start + 1001);
    EXPECT_EQ(board[CellIndex(9, 4)], 0);
    EXPECT_FALSE(clearing);
}

TEST_P(TimingTest, TheGameOverHoldEndsAfterTenSeconds) {
    const TickMs start = GetParam();
    StartPlaying(start - 10);
    EnterGameOver(start);
    Frame(start + 1, {VkSpace});
    Frame(start + 10000);
    EXPECT_EQ(gameState, StateGameOver);
    Frame(start + 10001, {VkSpace});
    Frame(start + 10002);
    EXPECT_EQ(gameState, StateTitle);
}

// Gaps from the update that began a wait to the next update: about 2^31 ms after the wait began
// and after it ended, where a signed difference of ticks turns negative, and the longest gap
// before the tick comes round to the wait's start again.
std::vector<uint32_t> LongGaps(uint32_t length) {
    constexpr uint32_t Half = 1u << 31;
    return {Half - 1,          Half,       Half + 1, Half - 1 + length, Half + length,
            Half + 1 + length, 0xFFFFFFFEu};
}

TEST_P(TimingTest, ABlinkEndsAtTheFirstUpdateAfterAnyLongGap) {
    const TickMs start = GetParam();
    for (const uint32_t gap : LongGaps(BlinkMs)) {
        SCOPED_TRACE(::testing::Message() << "gap " << gap);
        SetUp();
        StartPlaying(start - 10);
        SetPiece(1, LinkRight, 2, LinkRight, 3, 0);
        board[CellIndex(9, 4)] = 1;
        FindGroups(start);
        Frame(start + gap, {VkLeft});
        EXPECT_EQ(board[CellIndex(9, 4)], 0);
        EXPECT_FALSE(clearing);
        EXPECT_EQ(pieceColumn, 0) << "the update that ends the blink moves nothing";
        Frame(start + gap + 16, {VkLeft});
        EXPECT_EQ(pieceColumn, 7) << "the piece moves again after the blink";
    }
}

TEST_P(TimingTest, TheGameOverHoldStaysOverAfterAnyLongGap) {
    const TickMs start = GetParam();
    for (const uint32_t gap : LongGaps(GameOverHoldMs)) {
        SCOPED_TRACE(::testing::Message() << "gap " << gap);
        SetUp();
        StartPlaying(start - 20);
        Frame(start - 10, {VkEscape});
        Frame(start);
        ASSERT_EQ(gameState, StateGameOver);
        Frame(start + 1, {VkSpace});
        Frame(start + gap);
        EXPECT_EQ(gameState, StateTitle) << "Space released after the hold leaves the screen";
    }
}

// Small ticks, around 2^24 where floats lose whole milliseconds, around 2^31, and at the wrap.
INSTANTIATE_TEST_SUITE_P(Ticks, TimingTest,
                         testing::Values(20u, 16777216u - 500u, 16777217u, 2147483648u - 300u,
                                         2147483648u + 7u, 4294967000u, 4294967295u - 999u,
                                         4294967295u),
                         testing::PrintToStringParamName());

TEST(TickTest, DeadlinesCompareAcrossTheWrap) {
    const Deadline deadline{4294967000u, BlinkMs};
    EXPECT_EQ(DeadlineTick(deadline), 704u);
    EXPECT_FALSE(DeadlinePassed(4294967000u, deadline));
    EXPECT_FALSE(DeadlinePassed(4294967295u, deadline));
    EXPECT_FALSE(DeadlinePassed(704u, deadline));
    EXPECT_TRUE(DeadlinePassed(705u, deadline));
    EXPECT_TRUE(DeadlinePassed(4294966999u, deadline)) << "2^32 - 1 ms after the start";
    EXPECT_EQ(TicksSinceStart(10u, Deadline{4294967290u, 0}), 16u);
}

}  // namespace
