// Frame pacing on SDL with the monotonic clock.
#include "shell/sdl/frame_pacing.h"

#include <SDL2/SDL.h>
#include <time.h>

#include "session/frames.h"

// Only differences between two readings mean anything, since the clock's zero point is arbitrary.
int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void StartFramePacing(const GameWindow& gameWindow) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(gameWindow.window);
    const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0;
    // Zero stands for an unknown rate, whether a lookup failed or SDL itself reports none.
    StartFrames(known ? mode.refresh_rate : 0);
}

void SwapFrameBuffers(const GameWindow& gameWindow) {
    // The measured span includes any wait for vertical sync inside the swap.
    const int64_t start = NowNs();
    SDL_GL_SwapWindow(gameWindow.window);
    FrameSwapped(NowNs() - start);
}
