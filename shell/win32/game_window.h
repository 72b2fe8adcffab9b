// The game window record: the display mode, the window, its device context and its OpenGL context.
#pragma once

#include <windows.h>

#include "session/shell_services.h"
#include "session/window_mode.h"

struct AppInfo {
    HINSTANCE instance;
    const char* className;
};

struct GameWindow {
    HWND window;
    HDC deviceContext;
    HGLRC renderContext;
    const AppInfo* appInfo;
    const char* title;
    int width;
    int height;
    int bitsPerPixel;
    // On entry to CreateGameWindow the mode asked for; Windowed once a switch is refused, so that
    // on teardown SwitchedFullscreen means the display mode was switched.
    WindowMode mode;
    // False while minimized: the message loop then waits for messages instead of drawing.
    bool isVisible;

    // Opened when the window is shown with its GL context current; otherwise every handle is
    // null.
    WindowOpening CreateGameWindow();
    // Releases what the record holds and gives back what the fullscreen mode took.
    void DestroyGameWindow();
};
