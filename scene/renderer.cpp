// The scene renderer: the grid, the board and piece tiles, the blink, the score and the overlays,
// drawn with few GL state changes.
#include "scene/renderer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cstddef>

#include "scene/blink.h"

unsigned int tileTexture[HighestTileValue];
unsigned int scoreTexture;
unsigned int gameOverTexture;
unsigned int messageTexture;
unsigned int bestScoreTexture;
unsigned int titleTexture;

namespace {

constexpr int GridLeft = 170;
constexpr int GridRight = 470;
constexpr int GridBottom = 90;
constexpr int GridTop = 390;
constexpr int CellSize = 30;
constexpr int PieceTopRow = -3;

// Two floats for each of a quad's four corners.
constexpr int QuadFloats = 8;
constexpr int MostTiles = BoardCells + PieceBlocks;

// The corners of every tile of one value in this frame, for one draw call with its texture bound.
struct TileBatch {
    GLfloat corners[MostTiles * QuadFloats];
    int quads;
};

TileBatch tileBatches[HighestTileValue];

// Each tile quad shows its whole texture: (0, 0) at the bottom-left corner, counter-clockwise.
constexpr std::array<GLfloat, MostTiles* QuadFloats> tileTextureCorners = [] {
    std::array<GLfloat, MostTiles * QuadFloats> corners{};
    constexpr GLfloat quad[QuadFloats] = {0, 0, 1, 0, 1, 1, 0, 1};
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = quad[i % QuadFloats];
    }
    return corners;
}();

void DrawGrid() {
    glColor3f(0.0f, 0.0f, 0.0f);
    glBegin(GL_LINES);
    for (int k = 0; k <= BoardColumns; ++k) {
        const GLfloat x = static_cast<GLfloat>(GridLeft + CellSize * k);
        const GLfloat y = static_cast<GLfloat>(GridBottom + CellSize * k);
        glVertex2f(x, GridBottom);
        glVertex2f(x, GridTop);
        glVertex2f(GridLeft, y);
        glVertex2f(GridRight, y);
    }
    glEnd();
}

// The tile's textured quad covers its whole cell face opaquely (blending is off), so the tile's
// colored base quad beneath it would never show and is not drawn.
void AddTile(int row, int col, int value) {
    if (value < 1 || value > HighestTileValue) {
        return;
    }
    const GLfloat left = static_cast<GLfloat>(GridLeft + 1 + CellSize * col);
    const GLfloat right = static_cast<GLfloat>(GridLeft + CellSize - 1 + CellSize * col);
    const GLfloat top = static_cast<GLfloat>(GridTop - 1 - CellSize * row);
    const GLfloat bottom = static_cast<GLfloat>(GridTop - CellSize + 1 - CellSize * row);
    TileBatch& batch = tileBatches[value - 1];
    GLfloat* corner = batch.corners + batch.quads * QuadFloats;
    const GLfloat corners[QuadFloats] = {left, bottom, right, bottom, right, top, left, top};
    for (int i = 0; i < QuadFloats; ++i) {
        corner[i] = corners[i];
    }
    ++batch.quads;
}

void AddPiece() {
    for (int block = 0; block < PieceBlocks; ++block) {
        const BlockOffset offset = PieceBlockOffset(block);
        AddTile(PieceTopRow + offset.rows, pieceColumn + offset.columns, piece[block].value);
    }
}

void AddBoard(TickMs now) {
    const bool blinkShows = BlinkShows(now);
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardColumns; ++col) {
            const int cell = CellIndex(row, col);
            const TileValue value = board[cell];
            if (value == 0) {
                continue;
            }
            if (!clearing || !clearMarks[cell] || blinkShows) {
                AddTile(row, col, value);
            }
        }
    }
}

// No two tiles overlap, so drawing them by value instead of in board order changes no pixel.
void DrawTileBatches() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, tileTextureCorners.data());
    for (int value = 1; value <= HighestTileValue; ++value) {
        TileBatch& batch = tileBatches[value - 1];
        if (batch.quads == 0) {
            continue;
        }
        glBindTexture(GL_TEXTURE_2D, tileTexture[value - 1]);
        glVertexPointer(2, GL_FLOAT, 0, batch.corners);
        glDrawArrays(GL_QUADS, 0, batch.quads * 4);
        batch.quads = 0;
    }
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

// One whole texture on a rectangle, with texturing already enabled and the color white.
void DrawTextureOnQuad(unsigned int texture, float x0, float y0, float x1, float y1) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(x0, y0);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(x1, y0);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(x1, y1);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(x0, y1);
    glEnd();
}

void DrawScoreLabel() {
    // Fault mended: see docs/behaviour.md, "The score label holds every score".
    DrawTextureOnQuad(scoreTexture, 170, 0, 298, 16);
}

void DrawGameOverOverlay() {
    DrawTextureOnQuad(gameOverTexture, 192, 208, 448, 272);
    DrawTextureOnQuad(messageTexture, 192, 192, 448, 208);
    if (bestScoreTexture != 0) {
        DrawTextureOnQuad(bestScoreTexture, 192, 176, 448, 192);
    }
}

}  // namespace

void InitializeScene() {
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, SceneWidth, 0, SceneHeight);
}

void DrawTexturedQuad(unsigned int texture, float x0, float y0, float x1, float y1) {
    glEnable(GL_TEXTURE_2D);
    glColor3f(1.0f, 1.0f, 1.0f);
    DrawTextureOnQuad(texture, x0, y0, x1, y1);
    glDisable(GL_TEXTURE_2D);
}

// Only the color buffer is cleared: depth testing is never enabled, so the depth buffer is never
// read.
void DrawScene(TickMs now) {
    glClear(GL_COLOR_BUFFER_BIT);
    if (gameState == StateTitle) {
        DrawTexturedQuad(titleTexture, 192, 176, 448, 304);
        return;
    }
    if (gameState != StatePlaying && gameState != StateGameOver) {
        return;
    }
    DrawGrid();
    AddPiece();
    AddBoard(now);
    glEnable(GL_TEXTURE_2D);
    glColor3f(1.0f, 1.0f, 1.0f);
    DrawTileBatches();
    DrawScoreLabel();
    if (gameState == StateGameOver) {
        DrawGameOverOverlay();
    }
    glDisable(GL_TEXTURE_2D);
}
