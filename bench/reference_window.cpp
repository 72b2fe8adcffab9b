// The references for the game's frame loop: the game's own window and OpenGL context, made by the
// shell's own code, whose frames are only cleared and swapped, or with --textured-quad also show
// one textured quad the size of the title picture. They are drawn as fast as they can be, or with
// --paced-60hz at 60 frames a second, the program sleeping in SDL's wait in between.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL2/SDL.h>

#include <time.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "session/frame_pacer.h"
#include "session/game_constants.h"
#include "shell/sdl/game_window.h"

namespace {

bool QuitAsked(const SDL_Event& event) {
    return event.type == SDL_QUIT ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

constexpr int QuadWidth = 256;
constexpr int QuadHeight = 128;

int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool HasOption(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) {
            return true;
        }
    }
    return false;
}

// A grey texture made and set up as the game makes its pictures' textures, and the scene's
// projection.
void PrepareTexturedQuad() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, WindowWidth, 0, WindowHeight);
    const std::vector<unsigned char> texels(QuadWidth * QuadHeight * 4, 128);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, QuadWidth, QuadHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
}

void DrawTexturedQuad() {
    glEnable(GL_TEXTURE_2D);
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(192, 176);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(448, 176);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(448, 304);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(192, 304);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

}  // namespace

int main(int argc, char** argv) {
    const bool texturedQuad = HasOption(argc, argv, "--textured-quad");
    const bool paced = HasOption(argc, argv, "--paced-60hz");
    // The same hints as the game sets before starting SDL's video.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, WindowClassName);
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return ExitRegisterFailed;
    }
    AppInfo appInfo{WindowClassName};
    GameWindow gameWindow{
        nullptr,     nullptr,      &appInfo,           WindowTitle,
        WindowWidth, WindowHeight, WindowBitsPerPixel, WindowMode::SwitchedFullscreen,
        false};
    if (gameWindow.CreateGameWindow() != WindowOpening::Opened) {
        SDL_Quit();
        return ExitStartFailed;
    }
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    if (texturedQuad) {
        PrepareTexturedQuad();
    }
    bool running = true;
    // The game's pacer at 60 Hz, pacing from the first frame on.
    FramePacer pacer = StartFramePacer(60);
    pacer.paced = paced;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            running = running && !QuitAsked(event);
        }
        // The wait in between is SDL's wait for events, as in the game.
        if (const int64_t leftNs = TimeToNextFrame(pacer, NowNs()); leftNs > 0) {
            if (SDL_WaitEventTimeout(&event, WaitMsFor(leftNs)) != 0) {
                running = running && !QuitAsked(event);
            }
            continue;
        }
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (texturedQuad) {
            DrawTexturedQuad();
        }
        SDL_GL_SwapWindow(gameWindow.window);
    }
    gameWindow.DestroyGameWindow();
    SDL_Quit();
    return ExitClosed;
}
