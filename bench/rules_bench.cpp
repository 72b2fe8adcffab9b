// Micro-benchmarks of the rules: an idle frame, the heaviest drop, and the removal of a whole
// board.
#include <benchmark/benchmark.h>

#include "bench/bench_boards.h"

namespace {

KeyState keyState = {};

void BM_UpdateGameIdle(benchmark::State& state) {
    UseKeyState(keyState);
    InitializeRules(1);
    StartNewGame();
    FillQuietBoard(board);
    TickMs now = 1000;
    for (auto _ : state) {
        UpdateGame(++now);
        benchmark::DoNotOptimize(pieceColumn);
    }
}
BENCHMARK(BM_UpdateGameIdle);

// Space down with nothing latched: the drop, the search over the whole board, the next piece.
// Setting the board up again each time costs a few hundred bytes of copying.
void BM_DropWithFindGroups(benchmark::State& state) {
    UseKeyState(keyState);
    InitializeRules(1);
    keyState[VkSpace] = 1;
    TickMs now = 1000;
    for (auto _ : state) {
        SetWholeBoardDrop();
        DropPiece(++now);
        benchmark::DoNotOptimize(score);
    }
    keyState[VkSpace] = 0;
}
BENCHMARK(BM_DropWithFindGroups);

// Every tile marked: each removal shifts the whole column above it.
void BM_CollapseMarked(benchmark::State& state) {
    for (auto _ : state) {
        FillQuietBoard(board);
        for (bool& mark : clearMarks) {
            mark = true;
        }
        CollapseMarked();
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_CollapseMarked);

}  // namespace

BENCHMARK_MAIN();
