// The tile-by-tile reference frame, call for call: texturing switched on and off around every
// textured quad, a base quad under every tile, the depth buffer cleared with the color; steadily
// marked tiles with their marked texture.
#include "reference_renderer.h"

#include <GL/gl.h>

#include <cstdint>

#include "scene/blink.h"
#include "scene/renderer.h"
#include "scene/tile_palette.h"

namespace {

// Draws one tile inside its cell, a pixel clear of the grid lines: column 0 spans x 171 to 199
// between the lines at 170 and 200. Negative rows lie above the board. The value must be at least
// 1, since it indexes textures from value - 1.
void DrawReferenceTile(int row, int col, int value, const unsigned int* textures = tileTexture) {
    const GLfloat left = static_cast<GLfloat>(171 + 30 * col);
    const GLfloat right = static_cast<GLfloat>(199 + 30 * col);
    const GLfloat top = static_cast<GLfloat>(389 - 30 * row);
    const GLfloat bottom = static_cast<GLfloat>(361 - 30 * row);
    const GlColor color = SelectTileColor(value).gl;
    glColor3f(color.red, color.green, color.blue);
    glBegin(GL_QUADS);
    glVertex2f(left, top);
    glVertex2f(right, top);
    glVertex2f(right, bottom);
    glVertex2f(left, bottom);
    glEnd();
    DrawTexturedQuad(textures[value - 1], left, bottom, right, top);
}

// Each k adds one vertical and one horizontal line, 11 of each, enclosing x 170 to 470 and y 90 to
// 390.
void DrawReferenceGrid() {
    glColor3f(0.0f, 0.0f, 0.0f);
    glBegin(GL_LINES);
    for (int k = 0; k <= 10; ++k) {
        const GLfloat x = static_cast<GLfloat>(170 + 30 * k);
        const GLfloat y = static_cast<GLfloat>(90 + 30 * k);
        glVertex2f(x, 90);
        glVertex2f(x, 390);
        glVertex2f(170, y);
        glVertex2f(470, y);
    }
    glEnd();
}

// Walks the piece as a chain: each block's link moves the position for the block after it, so the
// last link has no effect on the picture. Row -3 puts the first block's top edge at y 479.
void DrawReferencePiece() {
    int row = -3;
    int col = pieceColumn;
    for (const PieceBlock& block : piece) {
        DrawReferenceTile(row, col, block.value);
        if (block.link == LinkLeft) {
            --col;
        } else if (block.link == LinkRight) {
            ++col;
        } else if (block.link == LinkDown) {
            ++row;
        }
    }
}

// The subtraction is done in signed 64 bits because a wait longer than a second starts below zero:
// a length of 3000 begins at -2000. The remainder is compared with 0, not 1, because negative odd
// phases give -1, as at -200.
bool ReferenceBlinkShows(TickMs now) {
    const int64_t elapsed =
        int64_t{TicksSinceStart(now, deadline)} - int64_t{deadline.length} + 1000;
    return (elapsed / 200) % 2 != 0;
}

void DrawReferenceBoard(TickMs now) {
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardColumns; ++col) {
            const int cell = CellIndex(row, col);
            const TileValue value = board[cell];
            // Empty cells have no texture to index.
            if (value == 0) {
                continue;
            }
            if (!clearing || !clearMarks[cell]) {
                DrawReferenceTile(row, col, value);
            } else if (MarksAreSteady()) {
                DrawReferenceTile(row, col, value, markedTileTexture);
            } else if (ReferenceBlinkShows(now)) {
                // In an even phase nothing is drawn, so the cell shows the cleared background.
                DrawReferenceTile(row, col, value);
            }
        }
    }
}

}  // namespace

void DrawReferenceScene(TickMs now) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (gameState == StateTitle) {
        DrawTexturedQuad(titleTexture, 192, 176, 448, 304);
        return;
    }
    // Any state other than these and the title leaves just the cleared frame.
    if (gameState != StatePlaying && gameState != StateGameOver) {
        return;
    }
    DrawReferenceGrid();
    DrawReferencePiece();
    DrawReferenceBoard(now);
    DrawTexturedQuad(scoreTexture, 170, 0, 298, 16);
    // Drawn last, over the board; the message's top edge meets the picture's bottom edge at y 208.
    if (gameState == StateGameOver) {
        DrawTexturedQuad(gameOverTexture, 192, 208, 448, 272);
        DrawTexturedQuad(messageTexture, 192, 192, 448, 208);
    }
}
