// The loop's wait while a pad is plugged in: on X, the X connection's, woken to hear the pads.
#include "shell/sdl/x11_pad_wait.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <poll.h>

#include <algorithm>

#include "session/frames.h"

namespace {

// How long a pad's press may wait to be heard while the game is idle.
constexpr int PadPollMs = 5;

}  // namespace

int WaitForEventOrPad(SDL_Window* window, SDL_Event* event, int waitMs) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_NumJoysticks() == 0 || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return waitMs == WaitForEvent ? SDL_WaitEvent(event) : SDL_WaitEventTimeout(event, waitMs);
    }
    pollfd connection{
        .fd = ConnectionNumber(info.info.x11.display), .events = POLLIN, .revents = 0};
    const Uint32 start = SDL_GetTicks();
    // Each poll of SDL's events also reads the X server's and updates the pads; the signals'
    // wakeup event is among them.
    while (SDL_PollEvent(event) == 0) {
        int sliceMs = PadPollMs;
        if (waitMs != WaitForEvent) {
            const auto leftMs = static_cast<int>(waitMs - static_cast<int>(SDL_GetTicks() - start));
            if (leftMs <= 0) {
                return 0;
            }
            sliceMs = std::min(sliceMs, leftMs);
        }
        poll(&connection, 1, sliceMs);
    }
    return 1;
}
