// The session's needs of the shell answered with an offscreen context and the test's steps.
#include "fake_shell.h"

#include <cerrno>

#include "session/game_pass.h"
#include "session/shell_services.h"
#include "tools/offscreen_gl.h"

FakeShell fakeShell;

TickMs ReadTick() {
    return fakeShell.tick;
}

WindowOpening OpenGameWindow(WindowMode mode) {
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
    fakeShell.bestScoreProblems.emplace_back(line);
}
