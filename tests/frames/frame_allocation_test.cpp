// The game's frames allocate nothing: scripted play after the real start-up build, on the offscreen
// rig, with every heap allocation of the process counted during each frame.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "allocation_counter.h"
#include "fake_shell.h"
#include "game/rules.h"
#include "scene/renderer.h"
#include "scratch_directory.h"
#include "session/asset_build.h"
#include "session/best_score.h"
#include "tools/offscreen_gl.h"

namespace {

constexpr uint32_t FrameMs = 16;
constexpr uint32_t BlinkStepMs = 200;
constexpr int DropLimit = 300;

class FrameAllocationTest : public testing::Test {
protected:
    KeyState keyState = {};
    TickMs now = 5000;
    int framesPlayed = 0;
    int framesAllocating = 0;
    long openGlAllocations = 0;

    void SetUp() override {
        ASSERT_TRUE(CreateOffscreenContext());
        ASSERT_TRUE(InitializeGame(keyState, 1));
    }

    void TearDown() override { DestroyOffscreenContext(); }

    // One frame as the shell runs it, with the given keys down: the update, the drawing, and
    // the wait for the drawing to finish, all counted.
    void Frame(const char* what, std::initializer_list<int> down = {},
               uint32_t advanceMs = FrameMs) {
        std::fill(std::begin(keyState), std::end(keyState), 0);
        for (int code : down) {
            keyState[code] = 1;
        }
        now += advanceMs;
        StartCountingAllocations();
        UpdateGame(now);
        DrawScene(now);
        glFinish();
        const long allocations = StopCountingAllocations();
        openGlAllocations += OpenGlAllocations();
        ++framesPlayed;
        if (allocations != 0) {
            if (framesAllocating == 0) {
                PrintAllocationSites(stderr);
            }
            ++framesAllocating;
            ADD_FAILURE() << "frame " << framesPlayed << " (" << what << ") allocated "
                          << allocations << " times";
        }
    }

    void Press(const char* what, int code) {
        Frame(what, {code});
        Frame(what);
    }

    // Blink frames until the marked tiles are gone and no chain follows.
    void BlinkToTheEnd() {
        while (clearing && gameState == StatePlaying) {
            Frame("blink", {}, BlinkStepMs);
        }
    }
};

void SetPiece(int value0, int value1, int value2, int column) {
    piece[0] = {value0, LinkRight};
    piece[1] = {value1, LinkRight};
    piece[2] = {value2, LinkRight};
    leftReach = 0;
    rightSpan = 3;
    pieceColumn = column;
}

TEST_F(FrameAllocationTest, PlayingAWholeGameAllocatesInNoFrame) {
    Frame("title");
    Frame("title");
    Press("new game", VkSpace);
    ASSERT_EQ(gameState, StatePlaying);

    // Column 0 holds 3, 2, 3 from the bottom and column 1 a 3: a 2 dropped into column 1 pairs
    // with the 2; their removal brings three 3s together, which go in a chain.
    std::fill(std::begin(board), std::end(board), 0);
    board[CellIndex(9, 0)] = 3;
    board[CellIndex(8, 0)] = 2;
    board[CellIndex(7, 0)] = 3;
    board[CellIndex(9, 1)] = 3;
    SetPiece(2, 4, 5, 1);
    Press("drop into a pair", VkSpace);
    ASSERT_EQ(score, 2);
    while (score == 2 && clearing) {
        Frame("blink", {}, BlinkStepMs);
    }
    ASSERT_EQ(score, 5);
    BlinkToTheEnd();

    Press("move left", VkLeft);
    Press("move right", VkRight);

    for (int drop = 0; drop < DropLimit && gameState == StatePlaying; ++drop) {
        Press("drop", VkSpace);
        BlinkToTheEnd();
    }
    ASSERT_EQ(gameState, StateGameOver);
    Frame("game over");
    Frame("hold passed", {}, GameOverHoldMs);
    Press("back to the title", VkSpace);
    ASSERT_EQ(gameState, StateTitle);

    Press("second game", VkSpace);
    Press("escape in play", VkEscape);
    ASSERT_EQ(gameState, StateGameOver);
    Press("escape on the game-over screen", VkEscape);
    ASSERT_EQ(gameState, StateTitle);

    std::printf("frames that allocated: %d of %d\n", framesAllocating, framesPlayed);
    std::printf("allocations inside OpenGL during them: %ld\n", openGlAllocations);
}

// Column 0 full to the top with tiles that make no group, and the piece over it: its first block
// meets the full column and ends the game, and the others land beside it.
void FillColumnUnder(int value0, int value1, int value2) {
    std::fill(std::begin(board), std::end(board), 0);
    for (int row = 0; row < BoardRows; ++row) {
        board[CellIndex(row, 0)] = 4 + row % 2;
    }
    SetPiece(value0, value1, value2, 0);
}

// With best = on each game's end reads, compares and writes the file in its frame: a full column,
// a full column whose drop then scores, and Escape in play.
TEST_F(FrameAllocationTest, GameEndsThatKeepTheBestScoreAllocateInNoFrame) {
    ScratchDirectory scratch;
    const std::string path = scratch.Path() + "/quenvel2/best-score";
    fakeShell.bestScoreFile = BestScoreFileAt(path);
    StartBestScore(true);
    ASSERT_TRUE(InitializeGame(keyState, 1));

    Frame("title");
    Press("new game", VkSpace);
    FillColumnUnder(2, 3, 2);
    Press("drop on a full column", VkSpace);
    ASSERT_EQ(gameState, StateGameOver);
    EXPECT_EQ(ReadWholeFile(path), "0\n");
    Press("back to the title", VkEscape);

    Press("second game", VkSpace);
    score = 10;
    FillColumnUnder(4, 1, 4);
    Press("drop on a full column that scores", VkSpace);
    ASSERT_EQ(gameState, StateGameOver);
    EXPECT_EQ(ReadWholeFile(path), "11\n");
    Press("back to the title", VkEscape);

    Press("third game", VkSpace);
    score = 12;
    Press("escape in play", VkEscape);
    ASSERT_EQ(gameState, StateGameOver);
    EXPECT_EQ(ReadWholeFile(path), "12\n");
    Frame("game over");
    EXPECT_TRUE(fakeShell.bestScoreProblems.empty());

    keepEndedGameScore = nullptr;
    UseBestScoreLabel(false);
}

}  // namespace
