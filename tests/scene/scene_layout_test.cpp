// Frames of the title, play and game-over screens, probed at the scene's layout.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "reference_renderer.h"
#include "scene_fixture.h"

namespace {

// Tiles on the board that the frames must not show where no board is drawn.
void FillSomeCells() {
    // The two corner cells lie outside the title picture, so a board drawn by mistake would show
    // there: cell (9, 0) covers x 171 to 198 and y 91 to 118, while the title spans x 192 to 447
    // and y 176 to 303. Cell (4, 2) lies under the picture.
    board[CellIndex(9, 0)] = 1;
    board[CellIndex(4, 2)] = 3;
    board[CellIndex(0, 9)] = 5;
}

TEST_F(SceneTest, TitleFrameShowsTheTitlePictureCentredAndNothingElse) {
    MakeTileTextures();
    MakeLabelTextures();
    FillSomeCells();
    gameState = StateTitle;
    DrawScene(0);
    for (int y = 0; y < FrameHeight(); ++y) {
        for (int x = 0; x < FrameWidth(); ++x) {
            // Every pixel is compared, with no allowance for grid lines, so a grid, piece, score
            // or board tile outside the picture fails as well.
            const Rgb expected = TitleRect.Contains(x, y) ? TitleColor : White;
            if (!(ReadPixel(x, y) == expected)) {
                // FAIL leaves the test at the first wrong pixel, which keeps a misplaced picture
                // from reporting thousands of them.
                FAIL() << "pixel (" << x << ", " << y << ") is " << ReadPixel(x, y) << ", expected "
                       << expected;
            }
        }
    }
}

// Texture row 0 is the bottom row of the picture, so pictures stand upright.
TEST_F(SceneTest, TexturedQuadPutsTheFirstTextureRowAtTheBottom) {
    const Rgb bottomLeft{250, 0, 0};
    const Rgb bottomRight{0, 250, 0};
    const Rgb topLeft{0, 0, 250};
    const Rgb topRight{250, 250, 0};
    // Texels run left to right, then upward, each four bytes with alpha 255. Stretched over the
    // 256 by 128 title quad, each one covers 128 by 64 pixels.
    titleTexture =
        MakeTexture(2, 2,
                    {bottomLeft.red, bottomLeft.green, bottomLeft.blue, 255, bottomRight.red,
                     bottomRight.green, bottomRight.blue, 255, topLeft.red, topLeft.green,
                     topLeft.blue, 255, topRight.red, topRight.green, topRight.blue, 255});
    gameState = StateTitle;
    DrawScene(0);
    // The probes sit one pixel in from the quad's corners: its last column is 447 and its last row
    // 303, hence 446 and 302.
    EXPECT_EQ(ReadPixel(193, 177), bottomLeft);
    EXPECT_EQ(ReadPixel(446, 177), bottomRight);
    EXPECT_EQ(ReadPixel(193, 302), topLeft);
    EXPECT_EQ(ReadPixel(446, 302), topRight);
}

TEST_F(SceneTest, PlayFrameWithEmptyBoardShowsGridPieceAndScore) {
    MakeTileTextures();
    MakeLabelTextures();
    piece[0] = {4, LinkRight};
    piece[1] = {2, LinkRight};
    // The last link points back at the middle block. Following it would place a fourth tile or
    // cover the value 2, and the checks below would catch either.
    piece[2] = {5, LinkLeft};
    pieceColumn = 3;
    DrawScene(0);
    ExpectGridLines();
    ExpectFilledExactly(TileRect(-3, 3), TileTextureColor(4));
    ExpectFilledExactly(TileRect(-3, 4), TileTextureColor(2));
    ExpectFilledExactly(TileRect(-3, 5), TileTextureColor(5));
    ExpectFilledExactly(ScoreRect, ScoreColor);
    ExpectOnlyGridOutside({TileRect(-3, 3), TileRect(-3, 4), TileRect(-3, 5), ScoreRect});
}

// Cells are (row, column) pairs in block order. The first link leads from block 0 to block 1, the
// second from block 1 to block 2; rows count downward, so -3 is the topmost.
struct PieceShapeCase {
    const char* name;
    Link firstLink;
    Link secondLink;
    int column;
    int cells[PieceBlocks][2];
};

// Each shape touches a side column of the board. For "left down" from column 1, the left link
// reaches (-3, 0) and the down link then reaches (-2, 0).
constexpr PieceShapeCase pieceShapeCases[] = {
    {"left left", LinkLeft, LinkLeft, 9, {{-3, 9}, {-3, 8}, {-3, 7}}},
    {"left down", LinkLeft, LinkDown, 1, {{-3, 1}, {-3, 0}, {-2, 0}}},
    {"right right", LinkRight, LinkRight, 0, {{-3, 0}, {-3, 1}, {-3, 2}}},
    {"right down", LinkRight, LinkDown, 8, {{-3, 8}, {-3, 9}, {-2, 9}}},
};

TEST_F(SceneTest, PieceTilesHangAboveTheGridAlongTheirLinks) {
    MakeTileTextures();
    for (const PieceShapeCase& shape : pieceShapeCases) {
        SCOPED_TRACE(shape.name);
        piece[0] = {1, shape.firstLink};
        piece[1] = {2, shape.secondLink};
        // The last block's link places nothing.
        piece[2] = {3, LinkDown};
        pieceColumn = shape.column;
        // All shapes are drawn in one context, so a tile left over from the previous shape would
        // show in a cell expected to be white.
        DrawScene(0);
        for (int row = -3; row <= -1; ++row) {
            for (int col = 0; col < BoardColumns; ++col) {
                Rgb expected = White;
                for (int block = 0; block < PieceBlocks; ++block) {
                    if (shape.cells[block][0] == row && shape.cells[block][1] == col) {
                        expected = TileTextureColor(piece[block].value);
                    }
                }
                EXPECT_EQ(CentreOf(TileRect(row, col)), expected)
                    << "cell (" << row << ", " << col << ")";
            }
        }
    }
}

struct CellCase {
    int row;
    int col;
    int value;
};

// The four corners carry different values, so a mirrored or transposed board shows: exchanging row
// and column would swap the 1 at (9, 0) with the 3 at (0, 9).
constexpr CellCase cellsOfEachValue[] = {
    {9, 0, 1}, {0, 0, 2}, {0, 9, 3}, {9, 9, 4}, {4, 6, 5},
};

TEST_F(SceneTest, BoardTilesShowTheTextureOfTheirValueOnTheirCell) {
    MakeTileTextures();
    for (const CellCase& cell : cellsOfEachValue) {
        board[CellIndex(cell.row, cell.col)] = cell.value;
    }
    DrawScene(0);
    for (const CellCase& cell : cellsOfEachValue) {
        SCOPED_TRACE(::testing::Message() << "cell (" << cell.row << ", " << cell.col << ")");
        ExpectFilledExactly(TileRect(cell.row, cell.col), TileTextureColor(cell.value));
    }
    EXPECT_EQ(CentreOf(TileRect(5, 5)), White) << "an empty cell";
}

// Under a texture that blends away completely, the base quad shows in the value's GL color. The
// game leaves these quads out, since its textures always cover them; the tile-by-tile frame that
// the game's frame is held against draws them.
TEST_F(SceneTest, BaseQuadUnderEachTileHasTheValueGlColor) {
    for (int value = 1; value <= HighestTileValue; ++value) {
        tileTexture[value - 1] = MakeSolidTexture({0, 0, 0}, 0);
    }
    for (const CellCase& cell : cellsOfEachValue) {
        board[CellIndex(cell.row, cell.col)] = cell.value;
    }
    // With source alpha 0 the blend gives 0 times the texture plus 1 times what is already there,
    // which leaves the base quad's color. Without blending the black texels would replace it.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawReferenceScene(0);
    // Indexed by value - 1. The channels are the palette's fractions times 255: 0.8 gives 204 and
    // 0.6 gives 153. The checks allow a difference of 1 for rounding in the framebuffer.
    const Rgb glColors[] = {{255, 0, 0}, {0, 204, 0}, {0, 0, 153}, {255, 204, 0}, {0, 204, 153}};
    for (const CellCase& cell : cellsOfEachValue) {
        SCOPED_TRACE(::testing::Message() << "value " << cell.value);
        const Rgb shown = CentreOf(TileRect(cell.row, cell.col));
        const Rgb expected = glColors[cell.value - 1];
        EXPECT_NEAR(shown.red, expected.red, 1);
        EXPECT_NEAR(shown.green, expected.green, 1);
        EXPECT_NEAR(shown.blue, expected.blue, 1);
    }
}

struct OverlayCase {
    const char* name;
    GameState state;
    bool overlay;
};

constexpr OverlayCase overlayCases[] = {
    {"playing", StatePlaying, false},
    {"game over", StateGameOver, true},
};

TEST_F(SceneTest, GameOverPictureAndMessageLieOverTheWholePlayPicture) {
    MakeTileTextures();
    MakeLabelTextures();
    // This tile spans x 231 to 258 and y 241 to 268, wholly inside the game-over picture, so it
    // tells whether the picture is drawn after the board. The tile at (9, 9) stays clear of both
    // overlays.
    board[CellIndex(4, 2)] = 3;
    board[CellIndex(9, 9)] = 5;
    piece[0] = {1, LinkRight};
    piece[1] = {2, LinkDown};
    piece[2] = {4, LinkDown};
    pieceColumn = 6;
    for (const OverlayCase& overlayCase : overlayCases) {
        SCOPED_TRACE(overlayCase.name);
        gameState = overlayCase.state;
        DrawScene(0);
        // Line points inside the two overlay rectangles are excused in both states; all others
        // must be dark.
        ExpectGridLines({GameOverRect, MessageRect});
        EXPECT_EQ(CentreOf(TileRect(-3, 6)), TileTextureColor(1));
        EXPECT_EQ(CentreOf(TileRect(-3, 7)), TileTextureColor(2));
        EXPECT_EQ(CentreOf(TileRect(-2, 7)), TileTextureColor(4));
        EXPECT_EQ(CentreOf(TileRect(9, 9)), TileTextureColor(5));
        ExpectFilledExactly(ScoreRect, ScoreColor);
        if (overlayCase.overlay) {
            ExpectFilledExactly(GameOverRect, GameOverColor);
            ExpectFilledExactly(MessageRect, MessageColor);
            EXPECT_EQ(CentreOf(TileRect(4, 2)), GameOverColor) << "the tile under the picture";
        } else {
            EXPECT_EQ(CentreOf(TileRect(4, 2)), TileTextureColor(3));
            // The message's centre has x 320, which is a grid line. Pixel (215, 200) lies inside
            // the message rectangle but between lines, in an empty cell.
            EXPECT_NE(ReadPixel(215, 200), MessageColor);
        }
        // A frame must not leave texturing enabled for whatever is drawn next.
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    }
}

struct UntexturedCase {
    const char* name;
    GameState state;
};

constexpr UntexturedCase untexturedCases[] = {
    {"title", StateTitle},
    {"help", StateHelp},
    {"playing", StatePlaying},
    {"game over", StateGameOver},
};

// Before the start-up build makes any texture, every quad comes out white on white.
TEST_F(SceneTest, WithoutTexturesOnlyTheGridShows) {
    // Fills the whole board with the values 1 to 5 in turn, so every cell has a tile to draw.
    // SetUp has already set the texture names to 0.
    for (int cell = 0; cell < BoardCells; ++cell) {
        board[cell] = cell % HighestTileValue + 1;
    }
    for (const UntexturedCase& untextured : untexturedCases) {
        SCOPED_TRACE(untextured.name);
        gameState = untextured.state;
        DrawScene(0);
        if (untextured.state == StatePlaying) {
            ExpectGridLines();
        } else if (untextured.state == StateGameOver) {
            ExpectGridLines({GameOverRect, MessageRect});
            // White here means the overlay quads hide the grid lines beneath them.
            // ExpectFilledExactly would not do: the pixel just below the picture, (320, 207),
            // belongs to the message and is white too.
            ExpectFilled(GameOverRect, White);
            ExpectFilled(MessageRect, White);
        }
        // With no rectangles given, the whole frame must be white or grid line, on the title and
        // help screens as well.
        ExpectOnlyGridOutside({});
    }
}

}  // namespace
