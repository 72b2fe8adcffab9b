// What the session needs from the platform's shell, the one seam between the portable session and
// SDL on Linux or Win32 on Windows: each shell defines these, a test its own stand-ins.
#pragma once

#include <cstddef>
#include <cstdio>

#include "game/tick.h"
#include "session/window_mode.h"

// session/settings_report.h; named only, since the settings bring the key names, which the shells'
// platform headers may clash with.
struct SettingsReport;

// Milliseconds since boot, truncated to 32 bits: the clock of the rules and the scene.
TickMs ReadTick();

// How opening the game's window went.
enum class WindowOpening {
    // The window is shown with its OpenGL context current and its viewport set.
    Opened,
    // The display refused the switched mode: no window, and the desktop's mode is as it was.
    ModeRefused,
    // No window could be had: every handle is released and the desktop's mode is as it was.
    Failed,
};

// Opens the game's window in the given mode. Only the switched fullscreen can be refused; the
// session decides what follows a refusal.
WindowOpening OpenGameWindow(WindowMode mode);
// Handles the window's events and draws its frames until a request of the session ends the pass
// (game_pass.h).
void RunGameWindow();
// Releases the window and its context and gives the desktop its mode and cursor back.
void CloseGameWindow();

// A warning box captioned "Error" with no owner window; returns once it is dismissed.
void ShowWarningBox(const char* text);
// Tells that the start-up build failed, as the platform reports a failure of its own.
void ReportFailedBuild();

// Opens the file at the UTF-8 path to read its bytes; nullptr, with errno telling why, when it
// cannot: EISDIR for a folder, EINVAL for anything else that is no regular file (a FIFO, a device,
// a socket), which is never opened in a way that could wait.
std::FILE* OpenFileForReading(const char* utf8Path);
// Tells the player the settings file's problems once at start, before any window, as
// settings_report.h words them for a stream or a box.
void ReportSettingsProblems(const SettingsReport& report);

// The best score's file, which the platform keeps whole (session/best_score.h says when).
// Its place as problem lines name it, UTF-8: a path, or the browser's storage key; "" when the
// platform has no place for it. ReadBestScore reads it.
const char* BestScorePlace();
// Reads at most capacity bytes of the best score's file into bytes, without allocating (a game's
// end reads it again, and nothing allocates in the frames) and without waiting: true with size the
// bytes read, the whole file when size < capacity; false, with errno: ENOENT when there is no
// file, EISDIR for a folder, EINVAL for anything else that is no regular file (a FIFO, a device,
// a socket, which is never opened in a way that could wait), or why it could not be read.
bool ReadBestScore(char* bytes, size_t capacity, size_t& size);
// Takes the advisory lock that copies of the game share around reading the file, comparing and
// replacing it, making the file's folder first where it is missing; waits while another copy holds
// it. False, with errno, when the folder or the lock cannot be had.
bool LockBestScore();
void UnlockBestScore();
// Replaces the file by the bytes, whole or not at all: a temporary file with a unique name in the
// same folder, written and flushed, then moved over the file (a link at the path is replaced, its
// target never written). False, with errno, on failure: the old file is as it was and no temporary
// file is left.
bool ReplaceBestScore(const char* bytes, size_t size);
// Tells the player one problem line of the best score: on stderr, in the warning box the settings
// problems use, on the page.
void ReportBestScoreProblem(const char* line);
