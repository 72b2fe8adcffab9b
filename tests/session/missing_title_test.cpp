// The start-up build's stop order, with a resource table that lacks the title picture.
#include "asset_fixture.h"

namespace {

TEST_F(AssetBuildTest, AMissingTitleStopsTheBuildBeforeTheLastUploads) {
    gameState = StatePlaying;
    EXPECT_FALSE(InitializeGame(keyState, 1));
    // The score label and the tiles were uploaded; the message, game-over and title textures of
    // the last step were not, and the rules were not started.
    EXPECT_TRUE(glIsTexture(scoreTexture));
    for (unsigned int tile : tileTexture) {
        EXPECT_TRUE(glIsTexture(tile));
    }
    EXPECT_EQ(messageTexture, 0u);
    EXPECT_EQ(gameOverTexture, 0u);
    EXPECT_EQ(titleTexture, 0u);
    EXPECT_EQ(LiveTextures(), 6);
    EXPECT_EQ(gameState, StatePlaying);
}

}  // namespace
