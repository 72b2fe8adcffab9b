// The game's one window on SDL2: the display mode, the window and its OpenGL context.
#pragma once

#include <SDL2/SDL_video.h>

#include "session/shell_services.h"
#include "session/window_mode.h"

// What starting SDL's video and creating the window share.
struct AppInfo {
    // The name the desktop knows the program by.
    const char* className;
};

struct GameWindow {
    SDL_Window* window;
    SDL_GLContext renderContext;
    AppInfo* appInfo;
    const char* title;
    // The fullscreen mode's resolution, the window's client size, the first viewport.
    int width;
    int height;
    int bitsPerPixel;
    // On entry to CreateGameWindow the mode asked for; Windowed once a switched mode is refused,
    // so that on teardown a fullscreen mode means the window took the display.
    WindowMode mode;
    // False while the window is minimized.
    bool isVisible;

    // Opened when the window is shown with its context current; otherwise every handle is null
    // and the desktop's mode and cursor are as they were.
    WindowOpening CreateGameWindow();
    // Releases what the record holds and gives the desktop its mode and cursor back. Safe on an
    // empty record.
    void DestroyGameWindow();

    // The window shown with its context current: fullscreen as modeFlags say, in displayMode when
    // the display switches, or a framed window fitted as a whole to width by height when asked.
    bool OpenWindow(Uint32 modeFlags, const SDL_DisplayMode* displayMode, bool fitOuterSize);
};

// The size of the window's drawable. On X it is the X server's size of the window: SDL takes a
// fullscreen window for the display's size as soon as it asks a window manager for it, even where
// none acts on the request.
void ReadDrawableSize(SDL_Window* window, int* width, int* height);
