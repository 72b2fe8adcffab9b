// The run's start: the settings file read and joined with the command line, then the passes with
// those settings; or the settings file checked instead.
#include "session/start_up.h"

#include <cerrno>
#include <string>

#include "session/best_score.h"
#include "session/game_pass.h"
#include "session/key_input.h"
#include "session/settings_report.h"
#include "session/shell_services.h"

namespace {

// No file there, or a folder of its path that is no folder.
bool IsMissingFileError(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// What the run's settings file held.
enum class FileFound { Read, NotThere, NamedNotThere };

// Reads the file the command line names, else the one at the default place, into settings, its
// problems into report; the missing file of --settings is told in one line on err.
FileFound ReadRunsSettingsFile(const CommandLine& commandLine, const char* defaultSettingsPath,
                               std::FILE* err, Settings& settings, SettingsReport& report) {
    settings = DefaultSettings();
    const bool named = commandLine.settingsPath != nullptr;
    report = {named ? commandLine.settingsPath : defaultSettingsPath, {}};
    const char* path = report.fileName.c_str();
    if (path[0] == '\0') {
        return FileFound::NotThere;
    }
    errno = 0;
    std::FILE* file = OpenFileForReading(path);
    const int openError = errno;
    if (file != nullptr) {
        ReadSettingsFile(file, settings, report.problems);
        std::fclose(file);
        return FileFound::Read;
    }
    if (!IsMissingFileError(openError)) {
        NoteUnreadableSettingsFile(openError != 0 ? openError : EIO, report.problems);
        return FileFound::Read;
    }
    if (!named) {
        return FileFound::NotThere;
    }
    std::fputs("quenvel2: the settings file '", err);
    PrintEscaped(path, err);
    std::fprintf(err, "' does not exist%s", RefusalHint);
    return FileFound::NamedNotThere;
}

}  // namespace

bool ReadStartSettings(const CommandLine& commandLine, const char* defaultSettingsPath,
                       std::FILE* err, Settings& settings) {
    SettingsReport report;
    if (ReadRunsSettingsFile(commandLine, defaultSettingsPath, err, settings, report) ==
        FileFound::NamedNotThere) {
        return false;
    }
    if (!report.problems.empty()) {
        ReportSettingsProblems(report);
    }
    if (commandLine.start != StartChoice::AsSettingsSay) {
        settings.startFullscreen = commandLine.start == StartChoice::Fullscreen;
    }
    return true;
}

// Fault mended: see docs/behaviour.md, "Settings problems are easy to read and to find".
// Every problem, not only those the start tells, since the player asked for them.
int CheckSettings(const CommandLine& commandLine, const char* defaultSettingsPath, std::FILE* out,
                  std::FILE* err) {
    Settings settings;
    SettingsReport report;
    std::string text;
    switch (ReadRunsSettingsFile(commandLine, defaultSettingsPath, err, settings, report)) {
        case FileFound::NamedNotThere:
            std::fclose(out);
            return ExitBadCommandLine;
        case FileFound::NotThere:
            text = report.fileName.empty()
                       ? std::string("no settings file; the game plays without settings\n")
                       : "no settings file at " + report.fileName +
                             "; the game plays without settings\n";
            break;
        case FileFound::Read:
            for (const SettingsProblem& problem : report.problems) {
                text += SettingsProblemLine(report.fileName, problem) + "\n";
            }
            if (report.problems.empty()) {
                text = report.fileName + ": no problems\n";
            }
            break;
    }
    const int status = WriteAnswer(text.c_str(), out, err);
    return status == ExitAnswered && !report.problems.empty() ? ExitSettingsProblems : status;
}

void UseSceneSettings(const Settings& settings) {
    UseTilePalette(settings.tiles);
    UseBlinkStyle(settings.blink);
}

int PlayWithSettings(const Settings& settings) {
    UseKeyBindings(settings.keys);
    UseSceneSettings(settings);
    StartBestScore(settings.keepBestScore);
    return RunGamePasses(settings.startFullscreen, settings.fullscreenMode);
}
