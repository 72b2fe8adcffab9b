// The Linux shell's answers to what the session needs of it (session/shell_services.h): the tick,
// the game's window and its loop, warnings and failures told, the player's files opened, and the
// best score's file.
#include "session/shell_services.h"

#include <SDL2/SDL.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "session/game_constants.h"
#include "session/game_pass.h"
#include "session/settings_report.h"
#include "shell/sdl/best_score_file.h"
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

// Placed when the run first asks, at start, so that a game's end finds every name made.
BestScoreFile& PlayersBestScoreFile() {
    static BestScoreFile file =
        BestScoreFileFor(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    return file;
}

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

const char* BestScorePlace() {
    return PlayersBestScoreFile().path.c_str();
}

bool ReadBestScore(char* bytes, size_t capacity, size_t& size) {
    return ReadBestScoreFile(PlayersBestScoreFile(), bytes, capacity, size);
}

bool LockBestScore() {
    return LockBestScoreFile(PlayersBestScoreFile());
}

void UnlockBestScore() {
    UnlockBestScoreFile(PlayersBestScoreFile());
}

bool ReplaceBestScore(const char* bytes, size_t size) {
    return ReplaceBestScoreFile(PlayersBestScoreFile(), bytes, size);
}

// A line of its own, as the settings problems have.
void ReportBestScoreProblem(const char* line) {
    std::fprintf(stderr, "%s\n", line);
}
