// Boards that the benchmarks set up: a full board that stays quiet, one on which any drop starts a
// blink, and one drop that marks it all.
#pragma once

#include "game/rules.h"

// Every cell taken, 2s and 3s alternating like a chessboard: no tile touches an equal one, so no
// group qualifies and the board stays as it is while the game runs.
inline void FillQuietBoard(TileValue* cells) {
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardColumns; ++col) {
            cells[CellIndex(row, col)] = (row + col) % 2 == 0 ? 2 : 3;
        }
    }
}

// The quiet board below three empty rows, where any piece lands, with a lone 1 on top of the last
// column: a group of one that qualifies by itself, so that the next drop marks it and starts the
// blink. Its removal moves no tile, since nothing lies above it.
inline void FillBlinkBoard(TileValue* cells) {
    FillQuietBoard(cells);
    for (int row = 0; row < PieceBlocks; ++row) {
        for (int col = 0; col < BoardColumns; ++col) {
            cells[CellIndex(row, col)] = 0;
        }
    }
    cells[CellIndex(PieceBlocks, BoardColumns - 1)] = 1;
}

// The worst case of the search: 97 fives with the top cells of columns 0 to 2 free, and a piece
// of three fives lying over them. Its drop fills the board with one group of 100 tiles, so every
// start cell floods the whole board and every tile scores.
inline void SetWholeBoardDrop() {
    for (int i = 0; i < BoardCells; ++i) {
        board[i] = HighestTileValue;
        clearMarks[i] = false;
    }
    for (int col = 0; col < PieceBlocks; ++col) {
        board[CellIndex(0, col)] = 0;
    }
    piece[0] = {HighestTileValue, LinkRight};
    piece[1] = {HighestTileValue, LinkRight};
    piece[2] = {HighestTileValue, LinkRight};
    leftReach = 0;
    rightSpan = 3;
    pieceColumn = 0;
    clearing = false;
    moveLatched = false;
    gameState = StatePlaying;
}
