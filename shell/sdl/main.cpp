// The game's entry point on Linux: answers its command line, reads the settings file, starts SDL's
// video, then lets the session run its passes; the window of each pass is this shell's.
#include <SDL2/SDL.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "session/command_line.h"
#include "session/game_constants.h"
#include "session/start_up.h"
#include "shell/sdl/display_reach.h"
#include "shell/sdl/error_report.h"
#include "shell/sdl/game_pads.h"
#include "shell/sdl/settings_location.h"
#include "shell/sdl/shell_signals.h"
#include "shell/sdl/x11_window_events.h"

namespace {

constexpr HelpWording HelpWords{
    .settingsPlace = SettingsPlaceText,
    .toggleRequest = "kill -USR1 <pid> ",
    .windowSystemFailure = "  255  the window system could not start\n"};

// Shown in place of the Windows game's two class registration warnings, which mean nothing here.
constexpr const char* VideoFailedText = "Error Starting The Video System";

// Fault mended: see docs/behaviour.md, "No display is told in one line of the game's".
// Without a display SDL's drivers fail one after the other, and the Wayland client library writes
// a line of its own on the way; the player is told what to do instead. A driver the player names
// in SDL_VIDEODRIVER is left to SDL.
bool NoDisplayToStartOn() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (driver == nullptr || driver[0] == '\0') &&
           !SomeDisplayIsReachable(ThisDisplayEnvironment());
}

// Starting SDL's video takes the place of registering the window class. SDL's own handlers for
// SIGINT and SIGTERM would only post a quit event; ours also cover SIGHUP and the toggle.
bool StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only a desktop the player can see will do; SDL would otherwise fall back to drawing
    // offscreen where nobody sees the game. SDL_VIDEODRIVER still chooses when it is set.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    SDL_SetHint(SDL_HINT_APP_NAME, WindowClassName);
    // Like the Windows game, the fullscreen window stays when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // SDL 2.26 keeps a Wayland window's libdecor frame after the window is destroyed, and the
    // toggle's new window then crashes on it. Without libdecor the window asks the compositor for
    // its frame, and has none where the compositor draws no frames.
    SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        ReportFailedStep("starting SDL's video", SDL_GetError());
        return false;
    }
    StartPads();
    StartSignalWakeups();
    ReceiveWindowSystemEvents();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The command line and the settings file are answered before any window opens.
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    const std::string defaultSettingsPath =
        PlayerFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), SettingsFileName);
    if (commandLine.action == CommandLineAction::CheckSettings) {
        return CheckSettings(commandLine, defaultSettingsPath.c_str(), stdout, stderr);
    }
    if (commandLine.action != CommandLineAction::Play) {
        return AnswerCommandLine(commandLine, HelpWords, stdout, stderr);
    }
    Settings settings;
    if (!ReadStartSettings(commandLine, defaultSettingsPath.c_str(), stderr, settings)) {
        return ExitBadCommandLine;
    }
    // A software OpenGL (Mesa) allocates and frees megabytes of drawing memory in every frame; kept
    // in the process rather than handed back to the system, it spares each frame the page faults
    // of fresh memory. The peak stays what one frame needs.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    InstallSignalHandlers();
    if (NoDisplayToStartOn()) {
        std::fprintf(stderr, "quenvel2: %s\n", NoDisplayText);
        return ExitRegisterFailed;
    }
    if (!StartVideo()) {
        TryWarningBox(VideoFailedText);
        return ExitRegisterFailed;
    }
    const int status = PlayWithSettings(settings);
    StopSignalWakeups();
    SDL_Quit();
    if (const int signalNumber = PendingTermination(); signalNumber != 0) {
        EndBySignal(signalNumber);
    }
    return status;
}
