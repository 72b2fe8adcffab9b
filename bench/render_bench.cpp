// Micro-benchmarks of the drawing on the offscreen rig: the score label, a full board, the start-up
// build, and the heaviest frame of the game against an ordinary one.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>

#include "bench/bench_boards.h"
#include "scene/renderer.h"
#include "session/asset_build.h"
#include "tools/offscreen_gl.h"

namespace {

KeyState keyState = {};
TickMs now = 1000;
// A time after a marking at which the marked tiles show: the second 200 ms phase of the blink.
constexpr TickMs BlinkShownMs = 300;

// A new game whose board is full and stays quiet: every frame draws a hundred tiles.
void StartQuietGame() {
    for (int& key : keyState) {
        key = 0;
    }
    InitializeRules(1);
    StartNewGame();
    FillQuietBoard(board);
}

void BM_RefreshScoreLabel(benchmark::State& state) {
    score = 1234;
    for (auto _ : state) {
        RefreshScoreLabel();
    }
}
BENCHMARK(BM_RefreshScoreLabel);

void BM_DrawSceneFullBoard(benchmark::State& state) {
    StartQuietGame();
    for (auto _ : state) {
        DrawScene(++now);
        glFinish();
    }
}
BENCHMARK(BM_DrawSceneFullBoard)->UseRealTime();

// One frame of play with nothing to do but draw the full board.
void BM_OrdinaryFrame(benchmark::State& state) {
    StartQuietGame();
    for (auto _ : state) {
        UpdateGame(++now);
        DrawScene(now);
        glFinish();
    }
}
BENCHMARK(BM_OrdinaryFrame)->UseRealTime();

// The drop that fills the board with one group: a search that marks all 100 tiles, each with its
// refresh and upload of the score label, and the frame drawn after it in a phase of the blink
// that shows every marked tile.
void BM_HeaviestFrame(benchmark::State& state) {
    StartQuietGame();
    keyState[VkSpace] = 1;
    for (auto _ : state) {
        SetWholeBoardDrop();
        now += BlinkMs;
        UpdateGame(now);
        DrawScene(now + BlinkShownMs);
        glFinish();
    }
    keyState[VkSpace] = 0;
}
BENCHMARK(BM_HeaviestFrame)->UseRealTime();

void BM_InitializeGame(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(InitializeGame(keyState, 1));
        glFinish();
    }
}
BENCHMARK(BM_InitializeGame)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // As the game does: freed heap memory stays in the process between frames.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    if (!CreateOffscreenContext() || !InitializeGame(keyState, 1)) {
        std::fprintf(stderr, "no offscreen context or start-up build\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyOffscreenContext();
    return 0;
}
