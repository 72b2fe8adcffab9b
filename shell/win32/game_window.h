// The game window record: the display mode, the window, its device context and its OpenGL context.
#pragma once

#include <windows.h>

#include "game/key_codes.h"

struct AppInfo {
    HINSTANCE instance;
    const char* className;
};

struct GameWindow {
    KeyState* keys;
    HWND window;
    HDC deviceContext;
    HGLRC renderContext;
    const AppInfo* appInfo;
    const char* title;
    int width;
    int height;
    int bitsPerPixel;
    // On entry to CreateGameWindow 1 asks for the fullscreen mode; cleared when the switch is
    // refused, so that on teardown non-zero means the display mode was switched.
    int fullscreen;
    // 0 while minimized: the message loop then waits for messages instead of drawing.
    int isVisible;

    // True when the window is shown with its GL context current; on false every handle is null.
    bool CreateGameWindow();
    // Releases what the record holds and gives the desktop its mode back after a switch.
    void DestroyGameWindow();
};

// Viewport and a 45-degree perspective for a client area of the given size.
void ResizeView(int width, int height);

// Gives the desktop its display mode and the cursor back; for every way out after a switch.
void RestoreDesktopMode();
