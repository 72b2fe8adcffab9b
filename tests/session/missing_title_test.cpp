// The start-up build's stop order and the pass of a failed build, with a resource table that
// lacks the title picture.
#include "asset_fixture.h"
#include "fake_shell.h"
#include "session/game_constants.h"
#include "session/game_pass.h"

namespace {

TEST_F(AssetBuildTest, AMissingTitleStopsTheBuildBeforeTheLastUploads) {
    gameState = StatePlaying;
    EXPECT_FALSE(InitializeGame(keyState, 1));
    // The score label, the tiles and their marked looks were uploaded; the message, game-over,
    // title and help textures of the last step were not, and the rules were not started.
    EXPECT_TRUE(glIsTexture(scoreTexture));
    for (int i = 0; i < HighestTileValue; ++i) {
        EXPECT_TRUE(glIsTexture(tileTexture[i]));
        EXPECT_TRUE(glIsTexture(markedTileTexture[i]));
    }
    EXPECT_EQ(messageTexture, 0u);
    EXPECT_EQ(gameOverTexture, 0u);
    EXPECT_EQ(titleTexture, 0u);
    EXPECT_EQ(helpTexture, 0u);
    EXPECT_EQ(LiveTextures(), BuiltTextures - 4);
    EXPECT_EQ(gameState, StatePlaying);
}

TEST(GamePass, AFailedBuildIsReportedAndEndsTheRunWithStatusTwo) {
    fakeShell = FakeShell{};
    EXPECT_EQ(RunGamePasses(true, WindowMode::SwitchedFullscreen), ExitStartFailed);
    EXPECT_EQ(fakeShell.failedBuildReports, 1);
    EXPECT_EQ(fakeShell.loopsRun, 0);
    EXPECT_EQ(fakeShell.windowsClosed, 1);
    EXPECT_TRUE(fakeShell.warnings.empty());
    DestroyOffscreenContext();
}

}  // namespace
