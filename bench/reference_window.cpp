// The reference for the game's frame loop: the game's own window and OpenGL context, made by the
// shell's own code, whose frames are only cleared and swapped.
#include <GL/gl.h>
#include <SDL2/SDL.h>

#include "shell/sdl/game_window.h"
#include "shell/shell_constants.h"

namespace {

bool QuitAsked(const SDL_Event& event) {
    return event.type == SDL_QUIT ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

}  // namespace

int main() {
    // The same hints as the game sets before starting SDL's video.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, WindowClassName);
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return ExitRegisterFailed;
    }
    KeyState keyState = {};
    AppInfo appInfo{WindowClassName};
    GameWindow gameWindow{
        &keyState,          nullptr, nullptr, &appInfo, WindowTitle, WindowWidth, WindowHeight,
        WindowBitsPerPixel, 1,       0};
    if (!gameWindow.CreateGameWindow()) {
        SDL_Quit();
        return ExitStartFailed;
    }
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            running = running && !QuitAsked(event);
        }
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(gameWindow.window);
    }
    gameWindow.DestroyGameWindow();
    SDL_Quit();
    return ExitClosed;
}
