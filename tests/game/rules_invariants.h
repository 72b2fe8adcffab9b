// What the rules must keep true after every frame, checked without a test framework so that the
// property test and the rules fuzzer share one set of checks.
#pragma once

#include "game/rules.h"

// "" while the board and the piece keep every invariant, else the first one broken.
const char* BrokenRulesInvariant();

// Follows a run frame by frame: the score always equals the tiles marked since the game began,
// and a blink ends exactly at the first update past 1000 ms after the search that began it.
struct FrameWatch {
    TickMs searchTick = 0;
    int markedSoFar = 0;
    bool wasPlaying = false;
    bool wasClearing = false;
    int marksBefore = 0;
    Board boardBefore = {};
};

int MarkedTileCount();

// Call before UpdateGame(now).
void WatchBeforeFrame(FrameWatch& watch);
// Call after UpdateGame(now): "" when the frame kept the score and the blink timing, else what
// it broke.
const char* BrokenFrameRule(FrameWatch& watch, TickMs now);
