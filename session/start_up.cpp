// The run's start: the settings file read and joined with the command line, then the passes with
// those settings.
#include "session/start_up.h"

#include <cerrno>
#include <string>
#include <vector>

#include "session/game_pass.h"
#include "session/key_input.h"
#include "session/shell_services.h"

namespace {

// No file there, or a folder of its path that is no folder.
bool IsMissingFileError(int error) {
    return error == ENOENT || error == ENOTDIR;
}

}  // namespace

bool ReadStartSettings(const CommandLine& commandLine, const char* defaultSettingsPath,
                       std::FILE* err, Settings& settings) {
    // Set before anything can fail, so settings holds the defaults even when this returns false.
    settings = DefaultSettings();
    const bool named = commandLine.settingsPath != nullptr;
    const char* path = named ? commandLine.settingsPath : defaultSettingsPath;
    std::vector<std::string> problems;
    if (path[0] != '\0') {
        // Cleared so that a failed open that sets no errno reads as 0, not as an older error; such
        // a failure is then noted as EIO.
        errno = 0;
        std::FILE* file = OpenFileForReading(path);
        // Kept at once, since later library calls may change errno.
        const int openError = errno;
        if (file != nullptr) {
            ReadSettingsFile(file, path, settings, problems);
            std::fclose(file);
        } else if (!IsMissingFileError(openError)) {
            NoteUnreadableSettingsFile(path, openError != 0 ? openError : EIO, problems);
        } else if (named) {
            std::fputs("quenvel2: the settings file '", err);
            PrintEscaped(path, err);
            std::fprintf(err, "' does not exist%s", RefusalHint);
            return false;
        }
    }
    if (!problems.empty()) {
        ReportSettingsProblems(problems);
    }
    // This comes after the file is read so that the command line wins. Only the start changes:
    // fullscreenMode stays as the settings have it, even for a start in a window.
    if (commandLine.start != StartChoice::AsSettingsSay) {
        settings.startFullscreen = commandLine.start == StartChoice::Fullscreen;
    }
    return true;
}

int PlayWithSettings(const Settings& settings) {
    // The keys must be in place first, because RunGamePasses returns only with the exit status,
    // once the passes are over.
    UseKeyBindings(settings.keys);
    return RunGamePasses(settings.startFullscreen, settings.fullscreenMode);
}
