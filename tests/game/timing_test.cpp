// Tests of the timed waits at every tick: a blink lasts 1000 ms and the game-over hold 10000 ms,
// also at large ticks and across the 32-bit wrap.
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

// Small ticks, around 2^24 where floats lose whole milliseconds, around 2^31, and at the wrap.
INSTANTIATE_TEST_SUITE_P(Ticks, TimingTest,
                         testing::Values(20u, 16777216u - 500u, 16777217u, 2147483648u - 300u,
                                         2147483648u + 7u, 4294967000u, 4294967295u - 999u,
                                         4294967295u));

TEST(TickTest, DeadlinesCompareAcrossTheWrap) {
    const TickMs deadline = TickAfter(4294967000u, 1000);
    EXPECT_EQ(deadline, 704u);
    EXPECT_FALSE(DeadlinePassed(4294967000u, deadline));
    EXPECT_FALSE(DeadlinePassed(4294967295u, deadline));
    EXPECT_FALSE(DeadlinePassed(704u, deadline));
    EXPECT_TRUE(DeadlinePassed(705u, deadline));
    EXPECT_EQ(TicksPast(10u, 4294967290u), 16);
    EXPECT_EQ(TicksPast(4294967290u, 10u), -16);
}

}  // namespace
