// The Linux shell's answers to what the session needs of it (session/shell_services.h): the tick,
// the game's window and its loop, warnings and failures told, and the player's files opened.
#include "session/shell_services.h"

#include <SDL2/SDL.h>
#include <time.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "session/game_constants.h"
#include "session/game_pass.h"
#include "session/settings_report.h"
#include "shell/sdl/error_report.h"
#include "shell/sdl/game_window.h"
#include "shell/sdl/message_loop.h"
#include "shell/sdl/settings_location.h"
#include "shell/sdl/shell_signals.h"

namespace {

AppInfo appInfo{WindowClassName};
GameWindow gameWindow{.window = nullptr,
                      .renderContext = nullptr,
                      .appInfo = &appInfo,
                      .title = WindowTitle,
                      .width = WindowWidth,
                      .height = WindowHeight,
                      .bitsPerPixel = WindowBitsPerPixel,
                      .mode = WindowMode::SwitchedFullscreen,
                      .isVisible = false};

}  // namespace

// Milliseconds since boot, like the Windows tick count.
TickMs ReadTick() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t ms =
        static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<TickMs>(ms);
}

WindowOpening OpenGameWindow(WindowMode mode) {
    gameWindow.mode = mode;
    return gameWindow.CreateGameWindow();
}

void RunGameWindow() {
    RunMessageLoop(gameWindow);
}

// A terminating signal that arrived while the window was held ends the run, whatever ended the
// pass.
void CloseGameWindow() {
    gameWindow.DestroyGameWindow();
    if (PendingTermination() != 0) {
        RequestClose();
    }
}

// Where no box can be shown (no display, for one), the text goes to stderr on one line.
void ShowWarningBox(const char* text) {
    if (!TryWarningBox(text)) {
        ReportOnOneLine(text);
    }
}

void ReportFailedBuild() {
    ReportFailedStep("building the game's textures and pictures",
                     "a canvas, font or picture could not be made");
}

std::FILE* OpenFileForReading(const char* utf8Path) {
    return OpenRegularFile(utf8Path);
}

// A line each, which a terminal or a desktop session's log keeps whole.
void ReportSettingsProblems(const SettingsReport& report) {
    for (const std::string& line : ToldSettingsProblemLines(report)) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

// No place for the best score here yet: the game keeps only this run's.
const char* BestScorePlace() {
    return "";
}

bool ReadBestScore(char*, size_t, size_t&) {
    errno = ENOENT;
    return false;
}

bool LockBestScore() {
    errno = ENOTSUP;
    return false;
}

void UnlockBestScore() {}

bool ReplaceBestScore(const char*, size_t) {
    errno = ENOTSUP;
    return false;
}

void ReportBestScoreProblem(const char* line) {
    std::fprintf(stderr, "%s\n", line);
}
