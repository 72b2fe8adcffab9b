// The rules' state and the random generation of a new piece.
#include <algorithm>
#include <cstdlib>

#include "game/rules.h"

Board board;
ClearMarks clearMarks;
bool visited[BoardCells];
PieceBlock piece[PieceBlocks];
int leftReach;
int rightSpan;
int pieceColumn;
int score;
bool clearing;
Deadline deadline;
GameState gameState;
bool spaceHeld;
bool escapeHeld;
bool moveLatched;
bool helpHeld;
unsigned helpKeysHeldOver;
unsigned helpKeysPressed;
const int* keys;
bool quitRequested;

void NewPiece() {
    Link previousLink = LinkDown;
    for (int i = 0; i < PieceBlocks; ++i) {
        piece[i].value = std::rand() % HighestTileValue + 1;
        Link link = static_cast<Link>(std::rand() % 2 + 1);
        // A turn back the way the piece came would put two blocks in one cell: hang it below.
        if ((previousLink == LinkLeft && link == LinkRight) ||
            (previousLink == LinkRight && link == LinkLeft)) {
            link = LinkDown;
        }
        piece[i].link = link;
        previousLink = link;
    }
    // The columns the piece covers left of block 0, and from block 0 to its right end.
    leftReach = 0;
    rightSpan = 1;
    for (int i = 1; i < PieceBlocks; ++i) {
        const int column = PieceBlockOffset(i).columns;
        leftReach = std::max(leftReach, -column);
        rightSpan = std::max(rightSpan, column + 1);
    }
    pieceColumn = leftReach;
}

BlockOffset PieceBlockOffset(int block) {
    BlockOffset offset{0, 0};
    for (int i = 0; i < block; ++i) {
        if (piece[i].link == LinkLeft) {
            --offset.columns;
        } else if (piece[i].link == LinkRight) {
            ++offset.columns;
        } else if (piece[i].link == LinkDown) {
            ++offset.rows;
        }
    }
    return offset;
}
