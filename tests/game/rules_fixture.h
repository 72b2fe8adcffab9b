// A test fixture over the rules' state: a fresh board, a key array, and counted notifications.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/rules.h"

extern int scoreNotifications;
extern int gameOverNotifications;

class RulesTest : public testing::Test {
protected:
    KeyState keyState = {};

    void SetUp() override {
        std::memset(board, 0, sizeof board);
        std::memset(clearMarks, 0, sizeof clearMarks);
        score = 0;
        clearing = false;
        deadline = {};
        UseKeyState(keyState);
        InitializeRules(1);
        scoreNotifications = 0;
        gameOverNotifications = 0;
    }

    // Ten strings of ten digits, top row first.
    static void SetBoard(const char* const rows[BoardRows]) {
        for (int row = 0; row < BoardRows; ++row) {
            for (int col = 0; col < BoardColumns; ++col) {
                board[CellIndex(row, col)] = rows[row][col] - '0';
            }
        }
    }

    static void SetPiece(int value0, Link link0, int value1, Link link1, int value2, int column) {
        piece[0] = {value0, link0};
        piece[1] = {value1, link1};
        piece[2] = {value2, LinkLeft};
        leftReach = (link0 == LinkLeft) + (link1 == LinkLeft);
        rightSpan = 1 + (link0 == LinkRight) + (link1 == LinkRight);
        pieceColumn = column;
    }

    void Press(std::initializer_list<int> codes) {
        std::memset(keyState, 0, sizeof keyState);
        for (int code : codes) {
            keyState[code] = 1;
        }
    }

    // One frame with the given keys down.
    void Frame(TickMs now, std::initializer_list<int> codes = {}) {
        Press(codes);
        UpdateGame(now);
    }

    static int MarkCount() {
        int count = 0;
        for (bool mark : clearMarks) {
            count += mark;
        }
        return count;
    }

    static std::string Column(int col) {
        std::string values;
        for (int row = 0; row < BoardRows; ++row) {
            values += static_cast<char>('0' + board[CellIndex(row, col)]);
        }
        return values;
    }

    // Puts the rules into play with an empty board, as a released Space on the title does.
    void StartPlaying(TickMs now = 1000) {
        Frame(now, {VkSpace});
        Frame(now + 1);
        ASSERT_EQ(gameState, StatePlaying);
    }
};
