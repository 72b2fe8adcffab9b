// The Windows shell's answers to what the session needs of it (session/shell_services.h): the
// tick, the game's window and its loop, warnings and failures told, the player's files opened, and
// the best score's file kept.
#include "session/shell_services.h"

#include <windows.h>

#include <string>

#include "session/game_constants.h"
#include "session/settings_report.h"
#include "shell/win32/best_score_file.h"
#include "shell/win32/game_window.h"
#include "shell/win32/message_loop.h"
#include "shell/win32/settings_location.h"
#include "shell/win32/wide_text.h"

namespace {

AppInfo appInfo;
GameWindow gameWindow{.window = nullptr,
                      .deviceContext = nullptr,
                      .renderContext = nullptr,
                      .appInfo = &appInfo,
                      .title = WindowTitle,
                      .width = WindowWidth,
                      .height = WindowHeight,
                      .bitsPerPixel = WindowBitsPerPixel,
                      .mode = WindowMode::SwitchedFullscreen,
                      .isVisible = false};

// The file's names are made at the first call, which the start's reading of the file makes.
BestScoreFile& TheBestScoreFile() {
    static BestScoreFile file = BestScoreFileAt(DefaultBestScorePath());
    return file;
}

}  // namespace

TickMs ReadTick() {
    return GetTickCount();
}

// The window class is the one WinMain registered for the program's own module.
WindowOpening OpenGameWindow(WindowMode mode) {
    appInfo = AppInfo{GetModuleHandleA(nullptr), WindowClassName};
    gameWindow.mode = mode;
    return gameWindow.CreateGameWindow();
}

void RunGameWindow() {
    RunMessageLoop(gameWindow);
}

void CloseGameWindow() {
    gameWindow.DestroyGameWindow();
}

// The texts are UTF-8: a settings file's name and the text quoted from it may hold any character.
// A box may come while the game's fullscreen window, which is topmost, is up (a best score that
// cannot be written at a game's end): the box is topmost too and takes the foreground, so that it
// shows above the game that waits for it.
void ShowWarningBox(const char* text) {
    MessageBoxW(nullptr, WideFromUtf8(text).c_str(), WideFromUtf8(ErrorCaption).c_str(),
                MB_OK | MB_ICONWARNING | MB_TOPMOST | MB_SETFOREGROUND);
}

// The Windows game tells of a failed build by its exit status alone, as it always has.
void ReportFailedBuild() {}

std::FILE* OpenFileForReading(const char* utf8Path) {
    return OpenDiskFile(utf8Path);
}

// All the lines in one box, so that the player dismisses it once.
void ReportSettingsProblems(const SettingsReport& report) {
    ShowWarningBox(SettingsProblemsBoxText(report).c_str());
}

const char* BestScorePlace() {
    return TheBestScoreFile().place.c_str();
}

bool ReadBestScore(char* bytes, size_t capacity, size_t& size) {
    return ReadBestScoreFile(TheBestScoreFile(), bytes, capacity, size);
}

bool LockBestScore() {
    return LockBestScoreFile(TheBestScoreFile());
}

void UnlockBestScore() {
    UnlockBestScoreFile(TheBestScoreFile());
}

bool ReplaceBestScore(const char* bytes, size_t size) {
    return ReplaceBestScoreFile(TheBestScoreFile(), bytes, size);
}

void ReportBestScoreProblem(const char* line) {
    ShowWarningBox(line);
}
