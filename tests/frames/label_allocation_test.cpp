// The score label is redrawn inside a frame, many times for one group: after the start-up build
// its refresh must not allocate.
#include "allocation_counter.h"
#include "asset_fixture.h"

namespace {

TEST_F(AssetBuildTest, RefreshingTheScoreLabelAllocatesNothing) {
    ASSERT_TRUE(InitializeGame(keyState, 1));
    StartNewGame();
    StartCountingAllocations();
    for (int points = 1; points <= 1000; ++points) {
        score = points;
        RefreshScoreLabel();
    }
    const long allocations = StopCountingAllocations();
    if (allocations != 0) {
        PrintAllocationSites(stdout);
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(ReadTexture(scoreTexture).rgba, ScoreLabelShowing("Score: 1000"));
}

}  // namespace
