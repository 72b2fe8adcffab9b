// The passes of one run: each opens a window, builds the game into its context, runs the shell's
// loop and tears the window down; the requests of the pass choose what the next pass does.
#include "session/game_pass.h"

#include "game/rules.h"
#include "session/asset_build.h"
#include "session/game_constants.h"
#include "session/key_input.h"
#include "session/shell_services.h"

namespace {

bool appRunning;
bool fullscreenWanted;
WindowMode fullscreenModeChosen;
bool gameKeptAcrossSwitch;

// The pass's window in the mode wanted. A display that refuses the switched mode is told of once,
// with the fallback window in its place; from then on fullscreen on this display is the desktop's.
// Fault mended: see docs/behaviour.md, "The refused-mode box comes once a run".
bool OpenPassWindow() {
    WindowOpening opening =
        OpenGameWindow(fullscreenWanted ? fullscreenModeChosen : WindowMode::Windowed);
    if (opening == WindowOpening::ModeRefused) {
        fullscreenModeChosen = WindowMode::DesktopFullscreen;
        ShowWarningBox(ModeSwitchFailedText);
        opening = OpenGameWindow(WindowMode::FallbackWindow);
    }
    return opening == WindowOpening::Opened;
}

// The start-up build in the new window's context: the game anew at the title, or the game kept.
bool BuildGame() {
    ReleaseAllKeys();
    const bool built =
        gameKeptAcrossSwitch ? RebuildKeepingGame(heldKeys) : InitializeGame(heldKeys, ReadTick());
    gameKeptAcrossSwitch = false;
    return built;
}

}  // namespace

int RunGamePasses(bool startFullscreen, WindowMode fullscreenMode) {
    appRunning = true;
    fullscreenModeChosen = fullscreenMode;
    fullscreenWanted = startFullscreen;
    gameKeptAcrossSwitch = false;
    int status = ExitClosed;
    while (appRunning) {
        if (!OpenPassWindow()) {
            ShowWarningBox(CreateWindowFailedText);
            return ExitStartFailed;
        }
        if (BuildGame()) {
            RunGameWindow();
        } else {
            ReportFailedBuild();
            appRunning = false;
            status = ExitStartFailed;
        }
        CloseGameWindow();
        if (quitRequested) {
            appRunning = false;
            status = ExitFromTitle;
        }
    }
    return status;
}

bool PassIsOver() {
    return quitRequested;
}

void RequestClose() {
    appRunning = false;
}

void RequestDisplayToggle() {
    fullscreenWanted = !fullscreenWanted;
    gameKeptAcrossSwitch = false;
}

void RequestDisplaySwitch() {
    fullscreenWanted = !fullscreenWanted;
    gameKeptAcrossSwitch = true;
}
