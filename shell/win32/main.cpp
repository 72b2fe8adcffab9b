// The game's entry point on Windows: registers the window class, then runs passes of window,
// start-up build, message loop and teardown until the player closes the game.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "session/asset_build.h"
#include "session/game_constants.h"
#include "shell/win32/error_report.h"
#include "shell/win32/game_window.h"
#include "shell/win32/message_loop.h"

namespace {

KeyState keyState;
AppInfo appInfo;
GameWindow gameWindow;

// Escape on the title ends the process from inside a frame, past the teardown; Wine, unlike
// Windows, would keep the 640x480 mode of the ended process.
void RestoreDisplayAtExit() {
    if (gameWindow.window != nullptr && gameWindow.fullscreen != 0) {
        RestoreDesktopMode();
    }
}

bool RegisterGameClass(const AppInfo& app) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    windowClass.lpfnWndProc = GameWindowProc;
    windowClass.hInstance = app.instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOWTEXT + 1);
    windowClass.lpszClassName = app.className;
    return RegisterClassExA(&windowClass) != 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    appInfo = AppInfo{instance, WindowClassName};
    gameWindow = GameWindow{&keyState,
                            nullptr,
                            nullptr,
                            nullptr,
                            &appInfo,
                            WindowTitle,
                            WindowWidth,
                            WindowHeight,
                            WindowBitsPerPixel,
                            1,
                            0};
    std::fill(std::begin(keyState), std::end(keyState), 0);

    if (!RegisterGameClass(appInfo)) {
        ShowWarningBox(RegisterFailedText);
        ShowWarningBox(RegisterErrorText);
        return ExitRegisterFailed;
    }
    std::atexit(RestoreDisplayAtExit);

    int status = ExitClosed;
    appRunning = true;
    fullscreenWanted = gameWindow.fullscreen != 0;
    while (appRunning) {
        gameWindow.fullscreen = fullscreenWanted ? 1 : 0;
        if (!gameWindow.CreateGameWindow()) {
            ShowWarningBox(CreateWindowFailedText);
            status = ExitStartFailed;
            break;
        }
        const bool built = gameKeptAcrossSwitch ? RebuildKeepingGame(keyState)
                                                : InitializeGame(keyState, GetTickCount());
        gameKeptAcrossSwitch = false;
        if (built) {
            RunMessageLoop(gameWindow);
        } else {
            status = ExitStartFailed;
            appRunning = false;
        }
        gameWindow.DestroyGameWindow();
    }
    UnregisterClassA(WindowClassName, instance);
    return status;
}
