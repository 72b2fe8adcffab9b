// The session's needs of the shell answered with an offscreen context and the test's steps, and the
// best score's file by the Linux shell's store.
#include "fake_shell.h"

#include "session/game_pass.h"
#include "session/shell_services.h"
#include "tools/offscreen_gl.h"

// The state that the functions below share with the tests. A test assigns FakeShell{} before it
// starts, or the counts and records of the test before would carry over.
FakeShell fakeShell;

TickMs ReadTick() {
    return fakeShell.tick;
}

WindowOpening OpenGameWindow(WindowMode mode) {
    // Recorded before the count is compared, so the request itself is included: with
    // windowsThatOpen at 1, the first request goes on and the second fails. A refused mode uses up
    // one of them too.
    fakeShell.modesAsked.push_back(mode);
    if (static_cast<int>(fakeShell.modesAsked.size()) > fakeShell.windowsThatOpen) {
        return WindowOpening::Failed;
    }
    if (fakeShell.switchedModeRefused && mode == WindowMode::SwitchedFullscreen) {
        return WindowOpening::ModeRefused;
    }
    return CreateOffscreenContext() ? WindowOpening::Opened : WindowOpening::Failed;
}

void RunGameWindow() {
    // The index is the count before this run, so the first run takes passLoops[0]. A run beyond
    // the listed steps asks to close, which keeps a test from looping for ever.
    const size_t pass = static_cast<size_t>(fakeShell.loopsRun++);
    if (pass < fakeShell.passLoops.size()) {
        fakeShell.passLoops[pass]();
    } else {
        RequestClose();
    }
}

void CloseGameWindow() {
    ++fakeShell.windowsClosed;
}

void ShowWarningBox(const char* text) {
    fakeShell.warnings.emplace_back(text);
}

void ReportFailedBuild() {
    ++fakeShell.failedBuildReports;
}

std::FILE* OpenFileForReading(const char* utf8Path) {
    return std::fopen(utf8Path, "rb");
}

void ReportSettingsProblems(const SettingsReport& report) {
    fakeShell.settingsReports.push_back(report);
}

const char* BestScorePlace() {
    // The pointer is into the fake's own string, so it holds only until a test replaces
    // bestScoreFile.
    return fakeShell.bestScoreFile.path.c_str();
}

bool ReadBestScore(char* bytes, size_t capacity, size_t& size) {
    return ReadBestScoreFile(fakeShell.bestScoreFile, bytes, capacity, size);
}

bool LockBestScore() {
    return LockBestScoreFile(fakeShell.bestScoreFile);
}

void UnlockBestScore() {
    UnlockBestScoreFile(fakeShell.bestScoreFile);
}

bool ReplaceBestScore(const char* bytes, size_t size) {
    return ReplaceBestScoreFile(fakeShell.bestScoreFile, bytes, size);
}

void ReportBestScoreProblem(const char* line) {
    // The line is copied into a string, so the caller may reuse its buffer.
    fakeShell.bestScoreProblems.emplace_back(line);
}
