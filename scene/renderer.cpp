// The scene renderer: the grid, the board and piece tiles, the blink, the score and the overlays.
#include "scene/renderer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>

#include "scene/tile_palette.h"

unsigned int tileTexture[HighestTileValue];
unsigned int scoreTexture;
unsigned int gameOverTexture;
unsigned int messageTexture;
unsigned int titleTexture;

namespace {

constexpr int GridLeft = 170;
constexpr int GridRight = 470;
constexpr int GridBottom = 90;
constexpr int GridTop = 390;
constexpr int CellSize = 30;
constexpr int PieceTopRow = -3;
constexpr int BlinkPhaseMs = 200;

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

void DrawPiece() {
    int row = PieceTopRow;
    int col = pieceColumn;
    for (const PieceBlock& block : piece) {
        DrawTile(row, col, block.value);
        if (block.link == LinkLeft) {
            --col;
        } else if (block.link == LinkRight) {
            ++col;
        } else if (block.link == LinkDown) {
            ++row;
        }
    }
}

// Marked tiles blink in 200 ms phases over the second before the deadline: hidden in the even
// phases, shown in the odd ones. During a blink the elapsed time is the time since the marking;
// on the game-over screen it goes on from whatever wait the rules hold there. It is widened so
// that it cannot overflow.
bool BlinkShows(TickMs now) {
    const int64_t elapsed =
        int64_t{TicksSinceStart(now, deadline)} - int64_t{deadline.length} + BlinkMs;
    const int64_t phase = elapsed / BlinkPhaseMs;
    return phase % 2 != 0;
}

void DrawBoard(TickMs now) {
    const bool blinkShows = BlinkShows(now);
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardColumns; ++col) {
            const int cell = CellIndex(row, col);
            const TileValue value = board[cell];
            if (value == 0) {
                continue;
            }
            if (!clearing || !clearMarks[cell] || blinkShows) {
                DrawTile(row, col, value);
            }
        }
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
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor3f(1.0f, 1.0f, 1.0f);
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
    glDisable(GL_TEXTURE_2D);
}

void DrawTile(int row, int col, int value) {
    const GLfloat left = static_cast<GLfloat>(GridLeft + 1 + CellSize * col);
    const GLfloat right = static_cast<GLfloat>(GridLeft + CellSize - 1 + CellSize * col);
    const GLfloat top = static_cast<GLfloat>(GridTop - 1 - CellSize * row);
    const GLfloat bottom = static_cast<GLfloat>(GridTop - CellSize + 1 - CellSize * row);
    SelectTileColor(value);
    glBegin(GL_QUADS);
    glVertex2f(left, top);
    glVertex2f(right, top);
    glVertex2f(right, bottom);
    glVertex2f(left, bottom);
    glEnd();
    DrawTexturedQuad(tileTexture[value - 1], left, bottom, right, top);
}

void DrawScene(TickMs now) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (gameState == StateTitle) {
        DrawTexturedQuad(titleTexture, 192, 176, 448, 304);
        return;
    }
    if (gameState != StatePlaying && gameState != StateGameOver) {
        return;
    }
    DrawGrid();
    DrawPiece();
    DrawBoard(now);
    // Fault mended: see docs/behaviour.md, "The score label holds every score".
    DrawTexturedQuad(scoreTexture, 170, 0, 298, 16);
    if (gameState == StateGameOver) {
        DrawTexturedQuad(gameOverTexture, 192, 208, 448, 272);
        DrawTexturedQuad(messageTexture, 192, 192, 448, 208);
    }
}
