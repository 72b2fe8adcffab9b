// The game rules: board and piece state, the frame update and game flow, group search and clearing.
#pragma once

#include <cstdint>

#include "game/key_codes.h"
#include "game/tick.h"

constexpr int BoardColumns = 10;
constexpr int BoardRows = 10;
constexpr int BoardCells = BoardColumns * BoardRows;
constexpr int PieceBlocks = 3;
constexpr int HighestTileValue = 5;

// 0 for an empty cell, 1 to 5 for a tile.
using TileValue = int;
// Cell (row, column) is element row * 10 + column; row 0 is the top row.
using Board = TileValue[BoardCells];
using ClearMarks = bool[BoardCells];

// StateHelp is the help screen: the how-to-play picture in place of the title. F1 going down while
// the title shows opens it (a press held over from play or the game-over screen does not). While
// it shows, the release of any key of the game (Left, Right, Space, Escape, F1) that went down
// while it showed returns to the title and does nothing else; the keys held when it opened, F1
// among them, are let go of without closing it. The title's latches then start from the keys as
// they are, so the release that closed it neither starts a game nor asks to quit. In play and on
// the game-over screen F1 does nothing.
enum GameState : int { StatePlaying = 0, StateGameOver = 1, StateTitle = 2, StateHelp = 3 };

// Where the next block of the piece lies relative to this one.
enum Link : int { LinkDown = 0, LinkLeft = 1, LinkRight = 2 };

struct PieceBlock {
    int value;
    Link link;
};

// Where a block of the piece lies from block 0: rows down and columns to the right.
struct BlockOffset {
    int rows;
    int columns;
};

constexpr int CellIndex(int row, int column) {
    return row * BoardColumns + column;
}

// The rules' state: module-level, zero at start, written only by the rules; the renderer and the
// labels read it directly.
extern Board board;
extern ClearMarks clearMarks;
extern bool visited[BoardCells];
extern PieceBlock piece[PieceBlocks];
extern int leftReach;
extern int rightSpan;
extern int pieceColumn;
extern int score;
extern bool clearing;
// While clearing: the blink's wait. On the game-over screen: the hold's wait.
extern Deadline deadline;
extern GameState gameState;
extern bool spaceHeld;
extern bool escapeHeld;
extern bool moveLatched;
// F1 seen held, so that only its press opens the help.
extern bool helpHeld;
// While the help shows, as bits of the game's keys: those held when it opened that have not gone up
// since, and those that went down while it showed and are still down.
extern unsigned helpKeysHeldOver;
extern unsigned helpKeysPressed;
extern const int* keys;
// Escape released on the title asks to quit; whoever runs the rules answers it (the desktop games
// end with status 1). Cleared only by InitializeRules.
extern bool quitRequested;

constexpr uint32_t BlinkMs = 1000;
constexpr uint32_t GameOverHoldMs = 10000;

// Board and piece.
void NewPiece();
// Where block `block` (0 to 2) of the piece lies from block 0, by the links of the blocks before
// it; the last block's link places nothing.
BlockOffset PieceBlockOffset(int block);

// Frame update and game flow.
// From now on the rules read the keys from this array, which the caller keeps up to date.
void UseKeyState(const KeyState& keyState);
void InitializeRules(TickMs seed);
// Forgets every key seen held, as when a new window starts with all keys up.
void ReleaseKeyLatches();
void UpdateGame(TickMs now);
// True when an update at `now` with the keys as they are would change the rules' state: a latch
// that waits for its key, a move key held with nothing latched, a blink whose deadline has passed,
// a key of the help screen that went up or down.
// Between such moments and the key changes, updates change nothing.
bool UpdateIsDue(TickMs now);
void StartNewGame();
void DropPiece(TickMs now);
void EnterGameOver(TickMs now);

// Group search and clearing.
void MarkGroup(int row, int col);
void FindGroups(TickMs now);
void CollapseMarked();

// Notifications the rules raise synchronously; defined by whoever links the rules.
void OnScoreChanged();
void OnGameOver();
