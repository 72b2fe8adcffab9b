// The game's batched frame against the tile-by-tile reference frame, byte for byte, with the real
// start-up build's textures, in every state of the scene.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/rules.h"
#include "reference_renderer.h"
#include "scene/blink.h"
#include "scene/renderer.h"
#include "scene/tile_palette.h"
#include "session/asset_build.h"
#include "tools/offscreen_gl.h"

namespace {

constexpr TickMs Now = 50000;

using Frame = std::vector<uint8_t>;

Frame CopyFrame() {
    const size_t bytes = static_cast<size_t>(FrameWidth()) * FrameHeight() * 4;
    return Frame(FrameBuffer(), FrameBuffer() + bytes);
}

// The pixels whose red, green, blue or alpha differ; the first one goes to the failure message.
int DifferingPixels(const Frame& expected, const Frame& actual, std::string& first) {
    int count = 0;
    for (size_t i = 0; i < expected.size(); i += 4) {
        if (std::memcmp(&expected[i], &actual[i], 4) == 0) {
            continue;
        }
        if (count++ == 0) {
            const int pixel = static_cast<int>(i / 4);
            first = "first at (" + std::to_string(pixel % FrameWidth()) + ", " +
                    std::to_string(pixel / FrameWidth()) + ")";
        }
    }
    return count;
}

struct Piece {
    Link firstLink;
    Link secondLink;
    int leftReach;
    int rightSpan;
};

// Every shape a new piece can take: two turns the same way, or one turn and then down.
constexpr Piece pieceShapes[] = {
    {LinkLeft, LinkLeft, 2, 1},
    {LinkLeft, LinkDown, 1, 1},
    {LinkRight, LinkRight, 0, 3},
    {LinkRight, LinkDown, 0, 2},
};

void ClearBoard() {
    std::memset(board, 0, sizeof board);
    std::memset(clearMarks, 0, sizeof clearMarks);
    clearing = false;
}

void SetPiece(const Piece& shape, int column, int firstValue) {
    piece[0] = {firstValue, shape.firstLink};
    piece[1] = {firstValue % HighestTileValue + 1, shape.secondLink};
    piece[2] = {(firstValue + 1) % HighestTileValue + 1, LinkDown};
    pieceColumn = column;
}

// Every cell taken, the five values mixed so that each has tiles all over the board.
void FillBoardWithEveryValue() {
    for (int cell = 0; cell < BoardCells; ++cell) {
        board[cell] = (cell * 3 + cell / BoardColumns) % HighestTileValue + 1;
    }
}

// Marks every third cell and sets the deadline so that the blink has run for elapsed ms at Now.
void BlinkMarked(int elapsed) {
    for (int cell = 0; cell < BoardCells; cell += 3) {
        clearMarks[cell] = true;
    }
    clearing = true;
    deadline = Deadline{Now - static_cast<TickMs>(elapsed), BlinkMs};
}

class BatchedFrameTest : public testing::Test {
protected:
    KeyState keyState = {};

    void SetUp() override {
        ASSERT_TRUE(CreateOffscreenContext());
        Build(TilePalette::Classic, BlinkStyle::Classic);
    }

    void TearDown() override {
        UseTilePalette(TilePalette::Classic);
        UseBlinkStyle(BlinkStyle::Classic);
        DestroyOffscreenContext();
    }

    void Build(TilePalette palette, BlinkStyle style) {
        UseTilePalette(palette);
        UseBlinkStyle(style);
        ASSERT_TRUE(InitializeGame(keyState, 7));
        score = 1234;
        RefreshScoreLabel();
        RefreshMessageLabel();
        gameState = StatePlaying;
        ClearBoard();
        SetPiece(pieceShapes[2], 4, 1);
    }

    // The reference frame, the game's frame after it and the game's frame after its own: all
    // three the same bytes, so neither renderer leaves state that changes the next frame.
    static void ExpectSameFrames(const char* what) {
        SCOPED_TRACE(what);
        DrawReferenceScene(Now);
        const Frame reference = CopyFrame();
        DrawScene(Now);
        const Frame batched = CopyFrame();
        DrawScene(Now);
        const Frame batchedAgain = CopyFrame();
        DrawReferenceScene(Now);
        const Frame referenceAgain = CopyFrame();
        std::string first;
        EXPECT_EQ(DifferingPixels(reference, batched, first), 0) << first;
        EXPECT_EQ(DifferingPixels(reference, batchedAgain, first), 0) << first;
        EXPECT_EQ(DifferingPixels(reference, referenceAgain, first), 0) << first;
    }
};

TEST_F(BatchedFrameTest, Title) {
    FillBoardWithEveryValue();
    gameState = StateTitle;
    ExpectSameFrames("title");
}

TEST_F(BatchedFrameTest, EmptyBoardWithEveryPieceShapeAtBothEdges) {
    int value = 1;
    for (const Piece& shape : pieceShapes) {
        SetPiece(shape, shape.leftReach, value);
        ExpectSameFrames("piece at the left edge");
        SetPiece(shape, BoardColumns - shape.rightSpan, value % HighestTileValue + 1);
        ExpectSameFrames("piece at the right edge");
        value = value % HighestTileValue + 1;
    }
}

TEST_F(BatchedFrameTest, EachValueAloneAndAllFiveTogether) {
    for (int value = 1; value <= HighestTileValue; ++value) {
        ClearBoard();
        board[CellIndex(9, value)] = value;
        board[CellIndex(5 - value, 9 - value)] = value;
        SetPiece(pieceShapes[3], 7, value);
        ExpectSameFrames("one value");
    }
    ClearBoard();
    for (int value = 1; value <= HighestTileValue; ++value) {
        board[CellIndex(9, 2 * value - 2)] = value;
        board[CellIndex(9 - value, 2 * value - 1)] = value;
    }
    ExpectSameFrames("all five values");
}

TEST_F(BatchedFrameTest, FullBoard) {
    FillBoardWithEveryValue();
    ExpectSameFrames("full board");
}

// Hidden at elapsed 0, 199, 450, 999; shown at 200, 399, 650, 1000; and before the marking.
TEST_F(BatchedFrameTest, BlinkShownAndHiddenAtSeveralPhases) {
    FillBoardWithEveryValue();
    for (const int elapsed : {0, 199, 200, 399, 450, 650, 999, 1000, -250}) {
        BlinkMarked(elapsed);
        ExpectSameFrames(("blink at " + std::to_string(elapsed)).c_str());
    }
}

TEST_F(BatchedFrameTest, GameOverWithAndWithoutMarks) {
    gameState = StateGameOver;
    FillBoardWithEveryValue();
    ExpectSameFrames("game over");
    for (const int elapsed : {100, 300}) {
        BlinkMarked(elapsed);
        ExpectSameFrames(("game over, blink at " + std::to_string(elapsed)).c_str());
    }
}

TEST_F(BatchedFrameTest, ClearTilesWithBlinkingAndSteadyMarks) {
    for (const BlinkStyle style : {BlinkStyle::Classic, BlinkStyle::Steady}) {
        Build(TilePalette::Clear, style);
        FillBoardWithEveryValue();
        ExpectSameFrames("clear tiles");
        for (const int elapsed : {100, 300}) {
            BlinkMarked(elapsed);
            ExpectSameFrames(("clear tiles, marks at " + std::to_string(elapsed)).c_str());
        }
    }
}

// A tile face the game-over picture and message (192, 192 to 448, 272) partly cover.
bool UnderGameOverOverlay(int cell) {
    const int row = cell / BoardColumns;
    const int col = cell % BoardColumns;
    const int left = 171 + 30 * col;
    const int bottom = 361 - 30 * row;
    return gameState == StateGameOver && left < 448 && left + 28 > 192 && bottom < 272 &&
           bottom + 28 > 192;
}

// Pixels outside the board differ for no one; inside it only in marked tiles, and in each marked
// tile in view in most of its pixels.
void ExpectOnlyMarkedTilesDiffer(const Frame& unmarked, const Frame& marked) {
    int differing[BoardCells] = {};
    for (size_t i = 0; i < unmarked.size(); i += 4) {
        if (std::memcmp(&unmarked[i], &marked[i], 4) == 0) {
            continue;
        }
        const int x = static_cast<int>(i / 4) % FrameWidth();
        const int y = static_cast<int>(i / 4) / FrameWidth();
        const int col = (x - 170) / 30;
        const int row = (389 - y) / 30;
        const bool onBoard = x > 170 && x < 470 && y >= 90 && y < 390;
        ASSERT_TRUE(onBoard && clearMarks[CellIndex(row, col)]) << "at (" << x << ", " << y << ")";
        ++differing[CellIndex(row, col)];
    }
    for (int cell = 0; cell < BoardCells; ++cell) {
        if (clearMarks[cell] && !UnderGameOverOverlay(cell)) {
            EXPECT_GT(differing[cell], 28 * 28 / 2) << "cell " << cell;
        }
    }
}

// Steady marks show one look at a time in each of the five phases of the blink, in play and on
// the game-over screen, in both palettes, and that look is not the unmarked tile's.
TEST_F(BatchedFrameTest, SteadyMarksLookTheSameInEveryPhase) {
    for (const TilePalette palette : {TilePalette::Classic, TilePalette::Clear}) {
        Build(palette, BlinkStyle::Steady);
        for (const GameState state : {StatePlaying, StateGameOver}) {
            SCOPED_TRACE(::testing::Message()
                         << "palette " << static_cast<int>(palette) << ", state " << state);
            gameState = state;
            FillBoardWithEveryValue();
            DrawScene(Now);
            const Frame unmarked = CopyFrame();
            BlinkMarked(100);
            DrawScene(Now);
            const Frame steady = CopyFrame();
            ExpectOnlyMarkedTilesDiffer(unmarked, steady);
            for (const int elapsed : {300, 500, 700, 900}) {
                BlinkMarked(elapsed);
                DrawScene(Now);
                std::string first;
                EXPECT_EQ(DifferingPixels(steady, CopyFrame(), first), 0)
                    << "at " << elapsed << ": " << first;
                ExpectSameFrames(("steady marks at " + std::to_string(elapsed)).c_str());
            }
            ClearBoard();
        }
    }
}

// Without textures every tile, label and overlay is an untextured white quad.
TEST_F(BatchedFrameTest, UntexturedWhiteQuadsWithoutTextures) {
    std::memset(tileTexture, 0, sizeof tileTexture);
    scoreTexture = gameOverTexture = messageTexture = titleTexture = 0;
    FillBoardWithEveryValue();
    ExpectSameFrames("play");
    BlinkMarked(300);
    gameState = StateGameOver;
    ExpectSameFrames("game over");
    gameState = StateTitle;
    ExpectSameFrames("title");
}

// The comparison sees a single pixel that differs in one frame of play.
TEST_F(BatchedFrameTest, OnePixelChangeIsCaught) {
    FillBoardWithEveryValue();
    DrawScene(Now);
    const Frame batched = CopyFrame();
    glEnable(GL_SCISSOR_TEST);
    glScissor(300, 200, 1, 1);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glDisable(GL_SCISSOR_TEST);
    std::string first;
    EXPECT_EQ(DifferingPixels(batched, CopyFrame(), first), 1);
    EXPECT_EQ(first, "first at (300, 200)");
}

}  // namespace
