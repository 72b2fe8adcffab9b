// The start-up build and the labels on an offscreen context with the game's own pictures: every
// texture and its size, the labels through a game, rebuilding, and that the build writes no file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "asset_fixture.h"
#include "scratch_directory.h"
#include "text_target.h"

namespace {

TEST_F(AssetBuildTest, BuildsEveryTextureAtItsSizeAndGoesToTheTitle) {
    gameState = StatePlaying;
    ASSERT_TRUE(InitializeGame(keyState, 1234));
    EXPECT_EQ(gameState, StateTitle);
    EXPECT_EQ(keys, keyState);

    struct TextureSize {
        unsigned int name;
        int width;
        int height;
    };
    const TextureSize sizes[] = {
        {scoreTexture, 128, 16},        {tileTexture[0], 64, 64},
        {tileTexture[1], 64, 64},       {tileTexture[2], 64, 64},
        {tileTexture[3], 64, 64},       {tileTexture[4], 64, 64},
        {markedTileTexture[0], 64, 64}, {markedTileTexture[1], 64, 64},
        {markedTileTexture[2], 64, 64}, {markedTileTexture[3], 64, 64},
        {markedTileTexture[4], 64, 64}, {messageTexture, 256, 16},
        {gameOverTexture, 256, 64},     {titleTexture, 256, 128},
        {helpTexture, 512, 256},
    };
    for (const TextureSize& size : sizes) {
        ASSERT_TRUE(glIsTexture(size.name));
        const TextureImage image = ReadTexture(size.name);
        EXPECT_EQ(image.width, size.width);
        EXPECT_EQ(image.height, size.height);
    }
    EXPECT_EQ(LiveTextures(), BuiltTextures);
    // The labels stay blank white until a game starts or ends.
    EXPECT_TRUE(AllTexels(scoreTexture, WhiteBytes));
    EXPECT_TRUE(AllTexels(messageTexture, WhiteBytes));
}

TEST_F(AssetBuildTest, EachTileIsItsFillColorWithANearBlackDigit) {
    ASSERT_TRUE(InitializeGame(keyState, 1));
    for (int value = 1; value <= HighestTileValue; ++value) {
        const FillColor fill = TileFillColor(value);
        const Bytes fillBytes{fill.red, fill.green, fill.blue, 255};
        const TextureImage tile = ReadTexture(tileTexture[value - 1]);
        EXPECT_EQ(tile.At(2, 2), fillBytes) << value;
        EXPECT_EQ(tile.At(61, 61), fillBytes) << value;
        EXPECT_GT(CountTexels(tile, Bytes{0, 0, 1, 255}), 100) << value;
    }
}

// The five tiles share one font; each still shows exactly what a font of its own draws, with the
// palette's colors, and so does each tile's marked look, in both palettes.
TEST_F(AssetBuildTest, EachTileIsTheTileThatAFontOfItsOwnDraws) {
    const char* digits[] = {"1", "2", "3", "4", "5"};
    for (const TilePalette palette : {TilePalette::Classic, TilePalette::Clear}) {
        UseTilePalette(palette);
        ASSERT_TRUE(InitializeGame(keyState, 1));
        for (int value = 1; value <= HighestTileValue; ++value) {
            SCOPED_TRACE(::testing::Message() << "value " << value);
            const struct {
                unsigned int texture;
                FillColor fill;
                TextColor digit;
            } looks[] = {
                {tileTexture[value - 1], TileFillColor(value), TileDigitColor(value)},
                {markedTileTexture[value - 1], MarkedFillColor(value), MarkedDigitColor(value)},
            };
            for (const auto& look : looks) {
                TextureCanvas own{};
                ASSERT_TRUE(own.CreateBlank(64, 64));
                FillCanvas(own, look.fill.red, look.fill.green, look.fill.blue);
                own.font = CreateTextFont("Arial", 64);
                SetTextColor(own.dc, look.digit);
                own.RenderText(TextBlock{digits[value - 1]}, AlignCenter);
                EXPECT_EQ(ReadTexture(look.texture).rgba, CanvasImage(own).rgba);
                ReleaseCanvas(own);
            }
        }
    }
    UseTilePalette(TilePalette::Classic);
}

TEST_F(AssetBuildTest, TheScoreLabelFollowsANewGameAndEveryPoint) {
    ASSERT_TRUE(InitializeGame(keyState, 1));
    StartNewGame();
    EXPECT_EQ(ReadTexture(scoreTexture).rgba, ScoreLabelShowing("Score: 0"));
    // Red: every glyph texel is full red or red lightened toward white.
    const TextureImage label = ReadTexture(scoreTexture);
    int glyphTexels = 0;
    for (int row = 0; row < label.height; ++row) {
        for (int column = 0; column < label.width; ++column) {
            const Bytes texel = label.At(column, row);
            if (texel != WhiteBytes) {
                ++glyphTexels;
                EXPECT_TRUE(texel[0] == 255 && texel[1] == texel[2]) << column << ", " << row;
            }
        }
    }
    EXPECT_GT(glyphTexels, 40);

    // A group of three 3s on the bottom row: three points, three refreshes in one update.
    board[CellIndex(9, 0)] = board[CellIndex(9, 1)] = board[CellIndex(9, 2)] = 3;
    FindGroups(5000);
    ASSERT_EQ(score, 3);
    EXPECT_EQ(ReadTexture(scoreTexture).rgba, ScoreLabelShowing("Score: 3"));

    score = 12;
    OnScoreChanged();
    EXPECT_EQ(ReadTexture(scoreTexture).rgba, ScoreLabelShowing("Score: 12"));
    score = 999;
    OnScoreChanged();
    EXPECT_EQ(ReadTexture(scoreTexture).rgba, ScoreLabelShowing("Score: 999"));
}

// A column of the frame's bottom 16 rows holds some of the label's red text.
bool InkInColumn(int x) {
    for (int y = 0; y < 16; ++y) {
        if (ReadPixel(x, y) != Rgb{255, 255, 255}) {
            return true;
        }
    }
    return false;
}

// Scores of four digits and more show whole in the frame: each character of "Score: N" has ink
// within its own columns, as the label's font measures them, and the last of it lies inside the
// label's quad (170 to 298).
TEST_F(AssetBuildTest, TheScoreLabelShowsEveryDigitOfLargeScores) {
    constexpr int QuadLeft = 170;
    constexpr int QuadRight = 298;
    ASSERT_TRUE(InitializeGame(keyState, 1));
    StartNewGame();
    TextTarget font(1, 1, 14);
    ASSERT_TRUE(font.Ready());
    for (const int points : {0, 999, 1000, 12345, 9999999, 2147483647}) {
        SCOPED_TRACE(::testing::Message() << "score " << points);
        score = points;
        OnScoreChanged();
        DrawScene(0);
        const std::string text = "Score: " + std::to_string(points);
        for (int length = 1; length <= static_cast<int>(text.size()); ++length) {
            if (text[length - 1] == ' ') {
                continue;
            }
            const int glyphLeft =
                QuadLeft + MeasureTextRun(font.Context(), text.data(), length - 1).width;
            const int glyphRight =
                QuadLeft + MeasureTextRun(font.Context(), text.data(), length).width;
            bool ink = false;
            for (int x = glyphLeft; x < glyphRight; ++x) {
                ink = ink || InkInColumn(x);
            }
            EXPECT_TRUE(ink) << "no ink for '" << text[length - 1] << "' at x " << glyphLeft
                             << " to " << glyphRight;
        }
        int lastInk = FrameWidth() - 1;
        while (lastInk >= 0 && !InkInColumn(lastInk)) {
            --lastInk;
        }
        EXPECT_LT(lastInk, QuadRight);
        EXPECT_GE(lastInk, QuadLeft + font.Measure(text.c_str()).width - 3)
            << "the last glyph's ink ends where the text does";
    }
}

TEST_F(AssetBuildTest, TheMessageShowsCongratulationsInBlueAtGameOver) {
    ASSERT_TRUE(InitializeGame(keyState, 1));
    StartNewGame();
    EXPECT_TRUE(AllTexels(messageTexture, WhiteBytes));
    EnterGameOver(7000);
    const TextureImage message = ReadTexture(messageTexture);
    EXPECT_EQ(message.rgba, MessageLabelShowing("Congratulations!"));
    EXPECT_GT(CountTexels(message, Bytes{0, 0, 255, 255}), 10) << "the message is blue";
    EXPECT_EQ(gameState, StateGameOver);

    // The frame shows it under the game-over picture.
    DrawScene(7000);
    bool blue = false;
    for (int x = 192; x < 448 && !blue; ++x) {
        for (int y = 192; y < 208 && !blue; ++y) {
            blue = ReadPixel(x, y) == Rgb{0, 0, 255};
        }
    }
    EXPECT_TRUE(blue);
}

TEST_F(AssetBuildTest, ABuildInTheSameContextReplacesTheTexturesOfTheLastOne) {
    ASSERT_TRUE(InitializeGame(keyState, 1));
    ASSERT_TRUE(InitializeGame(keyState, 2));
    ASSERT_TRUE(InitializeGame(keyState, 3));
    EXPECT_EQ(LiveTextures(), BuiltTextures);
}

TEST_F(AssetBuildTest, ADisplayToggleRebuildsEverythingInTheNewContext) {
    ASSERT_TRUE(InitializeGame(keyState, 1));
    StartNewGame();
    ASSERT_TRUE(CreateOffscreenContext());
    ASSERT_TRUE(InitializeGame(keyState, 2));
    EXPECT_EQ(gameState, StateTitle);
    EXPECT_EQ(LiveTextures(), BuiltTextures);
    EXPECT_TRUE(AllTexels(scoreTexture, WhiteBytes)) << "the score label is blank again";
    EXPECT_EQ(ReadTexture(titleTexture).width, 256);
}

// The switch of Alt+Enter and F11: a new context with every texture, and the game where it was.
TEST_F(AssetBuildTest, ASwitchKeepingTheGameKeepsTheRulesAndRedrawsTheScore) {
    ASSERT_TRUE(InitializeGame(keyState, 1));
    StartNewGame();
    board[CellIndex(9, 4)] = 2;
    score = 17;
    pieceColumn = 5;
    clearing = true;
    clearMarks[CellIndex(9, 4)] = true;
    deadline = Deadline{3321, 1000};
    spaceHeld = escapeHeld = moveLatched = true;
    ASSERT_TRUE(CreateOffscreenContext());
    ASSERT_TRUE(RebuildKeepingGame(keyState));
    EXPECT_EQ(gameState, StatePlaying);
    EXPECT_EQ(board[CellIndex(9, 4)], 2);
    EXPECT_EQ(score, 17);
    EXPECT_EQ(pieceColumn, 5);
    EXPECT_TRUE(clearing && clearMarks[CellIndex(9, 4)]) << "the blink goes on";
    EXPECT_EQ(deadline, (Deadline{3321, 1000}));
    EXPECT_FALSE(spaceHeld || escapeHeld || moveLatched) << "the latches are released";
    EXPECT_EQ(LiveTextures(), BuiltTextures);
    EXPECT_EQ(ReadTexture(scoreTexture).rgba, ScoreLabelShowing("Score: 17"));
    EXPECT_TRUE(AllTexels(messageTexture, WhiteBytes)) << "no game has ended";
}

TEST_F(AssetBuildTest, ASwitchKeepingTheGameOverScreenKeepsItsHoldAndMessage) {
    ASSERT_TRUE(InitializeGame(keyState, 1));
    StartNewGame();
    score = 4;
    EnterGameOver(9000);
    ASSERT_TRUE(CreateOffscreenContext());
    ASSERT_TRUE(RebuildKeepingGame(keyState));
    EXPECT_EQ(gameState, StateGameOver);
    EXPECT_EQ(deadline, (Deadline{9000, 10000})) << "the ten-second hold goes on";
    EXPECT_EQ(ReadTexture(messageTexture).rgba, MessageLabelShowing("Congratulations!"));
    EXPECT_EQ(ReadTexture(scoreTexture).rgba, ScoreLabelShowing("Score: 4"));
}

TEST_F(AssetBuildTest, ASwitchKeepingTheTitleStaysOnTheTitle) {
    ASSERT_TRUE(InitializeGame(keyState, 1));
    ASSERT_TRUE(CreateOffscreenContext());
    ASSERT_TRUE(RebuildKeepingGame(keyState));
    EXPECT_EQ(gameState, StateTitle);
    EXPECT_TRUE(AllTexels(scoreTexture, WhiteBytes));
}

TEST_F(AssetBuildTest, ASwitchKeepingTheHelpKeepsShowingIt) {
    ASSERT_TRUE(InitializeGame(keyState, 1));
    keyState[VkF1] = 1;
    UpdateGame(100);
    ASSERT_EQ(gameState, StateHelp);
    ASSERT_TRUE(CreateOffscreenContext());
    ASSERT_TRUE(RebuildKeepingGame(keyState));
    EXPECT_EQ(gameState, StateHelp);
    EXPECT_EQ(ReadTexture(helpTexture).width, 512);
    EXPECT_TRUE(AllTexels(scoreTexture, WhiteBytes)) << "the help shows no score";
}

TEST_F(AssetBuildTest, ManyDisplayTogglesKeepTheOpenFilesFlat) {
    const auto openFiles = [] {
        int count = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator("/proc/self/fd")) {
            ++count;
        }
        return count;
    };
    ASSERT_TRUE(InitializeGame(keyState, 1));
    const int afterFirstBuild = openFiles();
    for (int toggle = 0; toggle < 20; ++toggle) {
        ASSERT_TRUE(CreateOffscreenContext());
        ASSERT_TRUE(InitializeGame(keyState, toggle));
    }
    EXPECT_EQ(openFiles(), afterFirstBuild);
    EXPECT_EQ(LiveTextures(), BuiltTextures);
}

TEST_F(AssetBuildTest, AFileAndALinkNamedTempInTheWorkingDirectoryAreLeftAlone) {
    ScratchDirectory withFile;
    WriteWholeFile(withFile.Path() + "/temp", "the player's own file");
    {
        WorkingDirectoryOverride inside(withFile.Path());
        ASSERT_TRUE(InitializeGame(keyState, 1));
    }
    EXPECT_EQ(ReadWholeFile(withFile.Path() + "/temp"), "the player's own file");

    ScratchDirectory withLink;
    const std::string target = withLink.Path() + "/target";
    WriteWholeFile(target, "what the link points at");
    ASSERT_EQ(symlink(target.c_str(), (withLink.Path() + "/temp").c_str()), 0);
    {
        WorkingDirectoryOverride inside(withLink.Path());
        ASSERT_TRUE(InitializeGame(keyState, 1));
    }
    struct stat status {};
    ASSERT_EQ(lstat((withLink.Path() + "/temp").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(ReadWholeFile(target), "what the link points at");
}

TEST_F(AssetBuildTest, TheBuildWorksFromADirectoryNobodyCanWrite) {
    // Not even root can create a file in /proc, unlike in a directory that is only read-only.
    WorkingDirectoryOverride inside("/proc");
    EXPECT_TRUE(InitializeGame(keyState, 1));
}

// The pictures are decoded from memory, so the temporary directory plays no part in the build:
// each of these builds, the first and the rebuild of a display toggle, and a fresh directory
// stays empty.
TEST_F(AssetBuildTest, TheBuildWorksWhateverTheTemporaryDirectoryIs) {
    ScratchDirectory fresh;
    ScratchDirectory holder;
    const std::string aFile = holder.Path() + "/notes";
    WriteWholeFile(aFile, "the player's notes");
    const std::string missing = holder.Path() + "/no-such-directory";
    // Not even root can create a file in /proc, unlike in a directory that is only read-only.
    for (const std::string& directory : {fresh.Path(), aFile, missing, std::string("/proc")}) {
        SCOPED_TRACE(directory);
        TemporaryDirectoryOverride useIt(directory.c_str());
        gameState = StatePlaying;
        ASSERT_TRUE(InitializeGame(keyState, 1));
        EXPECT_EQ(gameState, StateTitle);
        ASSERT_TRUE(CreateOffscreenContext());
        ASSERT_TRUE(InitializeGame(keyState, 2));
        EXPECT_NE(gameOverTexture, 0u);
        EXPECT_NE(titleTexture, 0u);
        EXPECT_EQ(LiveTextures(), BuiltTextures);
    }
    EXPECT_TRUE(fresh.IsEmpty());
    EXPECT_EQ(ReadWholeFile(aFile), "the player's notes");
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
