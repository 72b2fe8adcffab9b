// Draws the game-over screen with the best score's label as the game's own start-up build and
// scene make it, into a PNG: the picture whose label the real game must show.
// best_label_picture OUT.png BEST new|best
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/rules.h"
#include "scene/renderer.h"
#include "session/asset_build.h"
#include "tools/frame_png.h"
#include "tools/offscreen_gl.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: best_label_picture OUT.png BEST new|best\n", stderr);
        return 2;
    }
    KeyState keyState{};
    UseBestScoreLabel(true);
    if (!CreateOffscreenContext() || !InitializeGame(keyState, 1)) {
        std::fputs("best_label_picture: no offscreen context or start-up build\n", stderr);
        return 1;
    }
    StartNewGame();
    EnterGameOver(1);
    RefreshMessageLabel();
    RefreshBestScoreLabel(std::atoi(argv[2]), std::strcmp(argv[3], "new") == 0);
    DrawScene(1);
    return WriteFramePng(argv[1]) ? 0 : 1;
}
