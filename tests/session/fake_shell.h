// A shell with no platform for the session's tests: each window is a fresh offscreen OSMesa
// context, and the loop of each pass is a step the test gives, acting as the player would.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/tick.h"
#include "session/settings_report.h"
#include "session/window_mode.h"
#include "shell/sdl/best_score_file.h"

struct FakeShell {
    // The loop of pass n runs passLoops[n], which ends the pass with a request of the session; a
    // pass with no step of its own closes the game.
    std::vector<std::function<void()>> passLoops;
    // The windows after the first this many fail to open.
    int windowsThatOpen = 100;
    // The display refuses the switched fullscreen, as one without a 640x480 mode does.
    bool switchedModeRefused = false;
    TickMs tick = 1;

    // What the session asked for.
    std::vector<WindowMode> modesAsked;
    int loopsRun = 0;
    int windowsClosed = 0;
    std::vector<std::string> warnings;
    int failedBuildReports = 0;
    // Each report of the settings file's problems.
    std::vector<SettingsReport> settingsReports;
    // The best score's file, kept by the Linux shell's own store at a place the test chooses: no
    // place until it does.
    BestScoreFile bestScoreFile;
    // Each problem line of the best score.
    std::vector<std::string> bestScoreProblems;
};

// A fresh shell for every test: the fixture replaces it.
extern FakeShell fakeShell;
