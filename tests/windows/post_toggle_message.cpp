// Posts the toggle message (1025) to the game window, found by its class "OpenGL", as any other
// program may; exits 1 when there is no such window.
#include <windows.h>

#include "session/game_constants.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    HWND window = FindWindowA(WindowClassName, nullptr);
    if (window == nullptr) {
        return 1;
    }
    return PostMessageA(window, ToggleFullscreenMessage, 0, 0) ? 0 : 1;
}
