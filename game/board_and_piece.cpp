// The rules' state and the random generation of a new piece.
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
const int* keys;

void NewPiece() {
    leftReach = 0;
    rightSpan = 1;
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
        if (i < PieceBlocks - 1) {
            if (link == LinkLeft) {
                ++leftReach;
            } else if (link == LinkRight) {
                ++rightSpan;
            }
            previousLink = link;
        }
    }
    pieceColumn = leftReach;
}
