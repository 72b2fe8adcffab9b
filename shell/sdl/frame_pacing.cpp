// Frame pacing on SDL with the monotonic clock.
#include "shell/sdl/frame_pacing.h"

#include <SDL2/SDL.h>
#include <time.h>

#include <cstdint>

#include "session/frame_pacer.h"

namespace {

constexpr int64_t NsPerMs = 1000000;

FramePacer framePacer;

int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace

void StartFramePacing(const GameWindow& gameWindow) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(gameWindow.window);
    const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0;
    framePacer = StartFramePacer(known ? mode.refresh_rate : 0);
}

void SwapFrameBuffers(const GameWindow& gameWindow) {
    const int64_t start = NowNs();
    SDL_GL_SwapWindow(gameWindow.window);
    NoteSwap(framePacer, NowNs() - start);
}

bool NextFrameIsDue() {
    const int64_t left = TimeToNextFrame(framePacer, NowNs());
    if (left == 0) {
        return true;
    }
    // Rounded up, so that the frame is due when the wait times out.
    const int waitMs = static_cast<int>((left + NsPerMs - 1) / NsPerMs);
    SDL_WaitEventTimeout(nullptr, waitMs);
    return false;
}
