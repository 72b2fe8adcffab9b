// The game's entry point on Windows: registers the window class, reads the settings file, then lets
// the session run its passes; the window of each pass is this shell's.
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "session/game_constants.h"
#include "session/game_pass.h"
#include "session/key_input.h"
#include "session/settings.h"
#include "shell/win32/error_report.h"
#include "shell/win32/game_window.h"
#include "shell/win32/message_loop.h"
#include "shell/win32/settings_location.h"

namespace {

AppInfo appInfo;
GameWindow gameWindow;

// Escape on the title ends the process from inside a frame, past the teardown; Wine, unlike
// Windows, would keep the 640x480 mode of the ended process.
void RestoreDisplayAtExit() {
    if (gameWindow.window != nullptr) {
        GiveDisplayBack(gameWindow.mode);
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
    gameWindow = GameWindow{.window = nullptr,
                            .deviceContext = nullptr,
                            .renderContext = nullptr,
                            .appInfo = &appInfo,
                            .title = WindowTitle,
                            .width = WindowWidth,
                            .height = WindowHeight,
                            .bitsPerPixel = WindowBitsPerPixel,
                            .mode = WindowMode::SwitchedFullscreen,
                            .isVisible = false};

    if (!RegisterGameClass(appInfo)) {
        ShowWarningBox(RegisterFailedText);
        ShowWarningBox(RegisterErrorText);
        return ExitRegisterFailed;
    }
    std::atexit(RestoreDisplayAtExit);
    Settings settings = DefaultSettings();
    const std::string path = DefaultSettingsPath();
    std::vector<std::string> problems;
    if (!path.empty()) {
        if (std::FILE* file = OpenFileForReading(path.c_str())) {
            ReadSettingsFile(file, path, settings, problems);
            std::fclose(file);
        } else if (errno != ENOENT) {
            NoteUnreadableSettingsFile(path, errno, problems);
        }
    }
    ReportSettingsProblems(problems);
    UseKeyBindings(settings.keys);
    const int status = RunGamePasses(settings.startFullscreen, settings.fullscreenMode);
    UnregisterClassA(WindowClassName, instance);
    return status;
}

TickMs ReadTick() {
    return GetTickCount();
}

bool OpenGameWindow(WindowMode mode) {
    gameWindow.mode = mode;
    return gameWindow.CreateGameWindow();
}

void RunGameWindow() {
    RunMessageLoop(gameWindow);
}

void CloseGameWindow() {
    gameWindow.DestroyGameWindow();
}

// The Windows game tells of a failed build by its exit status alone, as it always has.
void ReportFailedBuild() {}
