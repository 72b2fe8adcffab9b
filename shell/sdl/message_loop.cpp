// The message loop of one pass and the handling of each event, the roles of the Windows message
// loop and window procedure.
#include "shell/sdl/message_loop.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>

#include "game/rules.h"
#include "scene/renderer.h"
#include "shell/sdl/key_mapping.h"
#include "shell/sdl/monotonic_tick.h"
#include "shell/sdl/shell_signals.h"

namespace {

// A signal does not end SDL's wait for events, so a minimized window looks at the signal flags
// this often.
constexpr int MinimizedWakeMs = 100;

bool IsForWindow(const GameWindow& gameWindow, Uint32 windowId) {
    return windowId == SDL_GetWindowID(gameWindow.window);
}

// The scene's 640 by 480 projection stays in force; only the viewport follows the client area,
// so the scene is stretched and never lost.
void FitViewportToClient(const GameWindow& gameWindow) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(gameWindow.window, &width, &height);
    glViewport(0, 0, width, height);
}

bool HandleWindowChange(GameWindow& gameWindow, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            gameWindow.isVisible = 1;
            FitViewportToClient(gameWindow);
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            gameWindow.isVisible = 0;
            return true;
        case SDL_WINDOWEVENT_CLOSE:
            appRunning = false;
            return false;
        default:
            return true;
    }
}

void HandleKey(GameWindow& gameWindow, const SDL_KeyboardEvent& event) {
    if (IsSystemKey(event.keysym)) {
        return;
    }
    const int code = VirtualKeyOf(event.keysym);
    if (code < 0 || code >= KeyCount) {
        return;
    }
    // A repeated key-down stores 1 again.
    (*gameWindow.keys)[code] = event.type == SDL_KEYDOWN ? 1 : 0;
}

// The signal flags, looked at between events: the same as message 1025 and a close request.
bool HandleSignals() {
    if (PendingTermination() != 0) {
        appRunning = false;
        return false;
    }
    if (TakeToggleRequest()) {
        fullscreenWanted = !fullscreenWanted;
        return false;
    }
    return true;
}

void RunFrame(GameWindow& gameWindow) {
    const TickMs now = ReadTick();
    // Escape released on the title ends the process inside this call.
    UpdateGame(now);
    DrawScene(now);
    SDL_GL_SwapWindow(gameWindow.window);
}

}  // namespace

bool HandleWindowEvent(GameWindow& gameWindow, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            appRunning = false;
            return false;
        case SDL_WINDOWEVENT:
            return !IsForWindow(gameWindow, event.window.windowID) ||
                   HandleWindowChange(gameWindow, event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (IsForWindow(gameWindow, event.key.windowID)) {
                HandleKey(gameWindow, event.key);
            }
            return true;
        default:
            return true;
    }
}

void RunMessageLoop(GameWindow& gameWindow) {
    SDL_Event event;
    for (;;) {
        while (SDL_PollEvent(&event) != 0) {
            if (!HandleWindowEvent(gameWindow, event)) {
                return;
            }
        }
        if (!HandleSignals()) {
            return;
        }
        if (gameWindow.isVisible == 0) {
            if (SDL_WaitEventTimeout(&event, MinimizedWakeMs) != 0 &&
                !HandleWindowEvent(gameWindow, event)) {
                return;
            }
            continue;
        }
        RunFrame(gameWindow);
    }
}
