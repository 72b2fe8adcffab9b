// The help screen's frame with the real start-up build: the how-to-play picture alone, at its own
// size in the middle of the scene, texel for pixel as the picture decodes.
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "session/asset_build.h"

namespace {

constexpr uint16_t HelpPictureId = 103;
constexpr int HelpLeft = 64;
constexpr int HelpBottom = 112;

using HelpFrameTest = CanvasTest;

TEST_F(HelpFrameTest, TheHelpShowsThePictureCentredOnWhiteAndNothingElse) {
    KeyState keyState{};
    ASSERT_TRUE(InitializeGame(keyState, 1));
    // A board, a piece and a score left from a game, which the help must not show.
    for (int cell = 0; cell < BoardCells; ++cell) {
        board[cell] = cell % HighestTileValue + 1;
    }
    score = 42;
    RefreshScoreLabel();
    keyState[VkF1] = 1;
    UpdateGame(100);
    ASSERT_EQ(gameState, StateHelp);
    DrawScene(100);

    TextureCanvas picture{};
    ASSERT_TRUE(picture.LoadResourcePicture(HelpPictureId));
    ASSERT_EQ(picture.width, 512);
    ASSERT_EQ(picture.height, 256);
    int wrong = 0;
    for (int y = 0; y < FrameHeight(); ++y) {
        for (int x = 0; x < FrameWidth(); ++x) {
            const int column = x - HelpLeft;
            const int row = y - HelpBottom;
            Rgb expected{255, 255, 255};
            if (column >= 0 && column < picture.width && row >= 0 && row < picture.height) {
                const Bytes texel = CanvasBytes(picture, column, row);
                expected = {texel[0], texel[1], texel[2]};
            }
            const Rgb shown = ReadPixel(x, y);
            if (!(shown == expected) && wrong++ == 0) {
                ADD_FAILURE() << "first wrong pixel at (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    ReleaseCanvas(picture);
}

}  // namespace
