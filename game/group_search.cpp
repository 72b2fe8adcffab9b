// Finding the groups that qualify for removal, scoring them, and removing them with gravity.
#include "game/rules.h"

void MarkGroup(int row, int col) {
    const TileValue value = board[CellIndex(row, col)];
    if (value == 0) {
        return;
    }
    // Up, down and left descend by a nested call; the step to the right continues in this call.
    for (;;) {
        visited[CellIndex(row, col)] = true;
        if (row > 0 && board[CellIndex(row - 1, col)] == value &&
            !visited[CellIndex(row - 1, col)]) {
            MarkGroup(row - 1, col);
        }
        if (row < BoardRows - 1 && board[CellIndex(row + 1, col)] == value &&
            !visited[CellIndex(row + 1, col)]) {
            MarkGroup(row + 1, col);
        }
        if (col > 0 && board[CellIndex(row, col - 1)] == value &&
            !visited[CellIndex(row, col - 1)]) {
            MarkGroup(row, col - 1);
        }
        if (col < BoardColumns - 1 && board[CellIndex(row, col + 1)] == value &&
            !visited[CellIndex(row, col + 1)]) {
            ++col;
            continue;
        }
        return;
    }
}

void FindGroups(TickMs now) {
    clearing = false;
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardColumns; ++col) {
            for (bool& flag : visited) {
                flag = false;
            }
            MarkGroup(row, col);
            int count = 0;
            for (bool flag : visited) {
                count += flag ? 1 : 0;
            }
            // Kept on purpose (docs/behaviour.md): every tile of a qualifying group is a start cell
            // of its own, so a group of n tiles scores n points, one per pass, each raising the
            // notification.
            if (count > 0 && count >= board[CellIndex(row, col)]) {
                ++score;
                OnScoreChanged();
                for (int i = 0; i < BoardCells; ++i) {
                    clearMarks[i] = clearMarks[i] || visited[i];
                }
                clearing = true;
                deadline = Deadline{now, BlinkMs};
            }
        }
    }
}

void CollapseMarked() {
    for (int col = 0; col < BoardColumns; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (!clearMarks[CellIndex(row, col)]) {
                continue;
            }
            for (int k = row; k >= 1; --k) {
                board[CellIndex(k, col)] = board[CellIndex(k - 1, col)];
                clearMarks[CellIndex(k, col)] = clearMarks[CellIndex(k - 1, col)];
            }
            board[CellIndex(0, col)] = 0;
            clearMarks[CellIndex(0, col)] = false;
        }
    }
}
