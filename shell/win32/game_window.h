// The game window record: the display mode, the window, its device context and its OpenGL context.
#pragma once

#include <windows.h>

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
    // On entry to CreateGameWindow true asks for the fullscreen mode; cleared when the switch is
    // refused, so that on teardown true means the display mode was switched.
    bool fullscreen;
    // False while minimized: the message loop then waits for messages instead of drawing.
    bool isVisible;

    // True when the window is shown with its GL context current; on false every handle is null.
    bool CreateGameWindow();
    // Releases what the record holds and gives the desktop its mode back after a switch.
    void DestroyGameWindow();
};

// Viewport and a 45-degree perspective for a client area of the given size.
void ResizeView(int width, int height);

// Gives the desktop its display mode and the cursor back; for every way out after a switch.
void RestoreDesktopMode();
