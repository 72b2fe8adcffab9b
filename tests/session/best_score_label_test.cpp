// The best score's label under the game-over message, with the best kept by the Linux shell's store
// in a real folder: "New best" for the game that set it, "Best" for a lower one, this run's best
// when the file cannot be written, drawn again by a switch, and no label at all without best = on.
#include <filesystem>
#include <fstream>

#include "asset_fixture.h"
#include "fake_shell.h"
#include "scene/renderer.h"
#include "scratch_directory.h"
#include "session/best_score.h"
#include "tools/offscreen_gl.h"

namespace {

class BestScoreLabelTest : public AssetBuildTest {
protected:
    ScratchDirectory scratch;

    void SetUp() override {
        AssetBuildTest::SetUp();
        fakeShell = FakeShell{};
        fakeShell.bestScoreFile = BestScoreFileAt(scratch.Path() + "/quenvel2/best-score");
    }

    void TearDown() override {
        keepEndedGameScore = nullptr;
        UseBestScoreLabel(false);
        AssetBuildTest::TearDown();
    }

    // A game from the title that ends with the score.
    void PlayGameEndingWith(int points) {
        StartNewGame();
        score = points;
        EnterGameOver(7000);
    }
};

std::vector<uint8_t> BestLabel() {
    return ReadTexture(bestScoreTexture).rgba;
}

TEST_F(BestScoreLabelTest, TellsANewBestThenTheBestUnderTheMessage) {
    StartBestScore(true);
    ASSERT_TRUE(InitializeGame(keyState, 1));
    EXPECT_EQ(LiveTextures(), 10);
    PlayGameEndingWith(5);
    EXPECT_EQ(BestLabel(), MessageLabelShowing("New best: 5"));

    // The frame shows it in blue under the message, as wide as it.
    DrawScene(7000);
    int blue = 0;
    for (int x = 192; x < 448; ++x) {
        for (int y = 176; y < 192; ++y) {
            blue += ReadPixel(x, y) == Rgb{0, 0, 255} ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 10);

    PlayGameEndingWith(3);
    EXPECT_EQ(BestLabel(), MessageLabelShowing("Best: 5"));
    // A drop that ends the game and then scores past the best.
    PlayGameEndingWith(5);
    EXPECT_EQ(BestLabel(), MessageLabelShowing("Best: 5"));
    score = 6;
    OnScoreChanged();
    EXPECT_EQ(BestLabel(), MessageLabelShowing("New best: 6"));
    EXPECT_TRUE(fakeShell.bestScoreProblems.empty());
}

// The folder's place is taken by a file: nothing is written, and the run's own best is shown.
TEST_F(BestScoreLabelTest, AFileThatCannotBeWrittenStillShowsThisRunsBest) {
    std::ofstream(scratch.Path() + "/quenvel2") << "the player's notes\n";
    StartBestScore(true);
    ASSERT_TRUE(InitializeGame(keyState, 1));
    PlayGameEndingWith(9);
    EXPECT_EQ(BestLabel(), MessageLabelShowing("New best: 9"));
    PlayGameEndingWith(4);
    EXPECT_EQ(BestLabel(), MessageLabelShowing("Best: 9"));
    EXPECT_EQ(fakeShell.bestScoreProblems.size(), 2u) << "one line for each game's end";
}

TEST_F(BestScoreLabelTest, ASwitchOnTheGameOverScreenDrawsItAgain) {
    StartBestScore(true);
    ASSERT_TRUE(InitializeGame(keyState, 1));
    PlayGameEndingWith(12);
    ASSERT_TRUE(CreateOffscreenContext());
    ASSERT_TRUE(RebuildKeepingGame(keyState));
    EXPECT_EQ(LiveTextures(), 10);
    EXPECT_EQ(BestLabel(), MessageLabelShowing("New best: 12"));
}

TEST_F(BestScoreLabelTest, WithoutBestThereIsNoLabelAndNoFile) {
    StartBestScore(false);
    ASSERT_TRUE(InitializeGame(keyState, 1));
    EXPECT_EQ(bestScoreTexture, 0u);
    EXPECT_EQ(LiveTextures(), 9);
    PlayGameEndingWith(5);
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() + "/quenvel2"));
}

}  // namespace
