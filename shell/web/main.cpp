// The game's entry point in the browser: reads the settings the page stored, then lets the session
// run its pass, whose window is the page's canvas.
#include "session/command_line.h"
#include "session/start_up.h"
#include "shell/web/settings_file.h"

int main() {
    // A page has no command line: the game plays, with the settings file of the page.
    const char* const arguments[] = {"quenvel2"};
    const CommandLine commandLine = ReadCommandLine(1, arguments);
    Settings settings;
    if (!ReadStartSettings(commandLine, SettingsFileName, stderr, settings)) {
        return ExitBadCommandLine;
    }
    return PlayWithSettings(settings);
}
