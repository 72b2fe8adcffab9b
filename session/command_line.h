// What the game makes of its command line: play (with which settings file and start), check the
// settings file, print its help, its version or the key names, or refuse.
#pragma once

#include <cstdio>

enum class CommandLineAction {
    Play,
    // Read the settings file the game would read and print its problems, or that it has none.
    CheckSettings,
    PrintHelp,
    PrintVersion,
    ListKeys,
    RefuseUnknown,
    // --help, --version or --list-keys with other arguments.
    RefuseCombined,
    // --settings with no file name after it, or an empty one.
    RefuseNoFileName,
};

// How the run starts: as the settings file says, or as --window or --fullscreen overrides it.
enum class StartChoice { AsSettingsSay, Window, Fullscreen };

struct CommandLine {
    CommandLineAction action;
    // The argument that is refused: the unknown one, or the one that must stand alone.
    const char* refusedArgument;
    // The file --settings names; nullptr for the settings file at its default place.
    const char* settingsPath;
    StartChoice start;
};

constexpr int ExitAnswered = 0;
constexpr int ExitBadCommandLine = 2;
// Ends every line that refuses a command line.
constexpr const char* RefusalHint = "; quenvel2 --help lists what it takes\n";

// The game takes --help (or -h), --version or --list-keys alone, or any of --settings FILE (also
// --settings=FILE), --window and --fullscreen, and of these the last given wins; --check-settings
// among them checks the settings file instead of playing.
CommandLine ReadCommandLine(int argumentCount, const char* const* arguments);

// The help's words that differ between the builds.
struct HelpWording {
    // The settings file's default place.
    const char* settingsPlace;
    // How another program asks for the display toggle, with the space or line end after it.
    const char* toggleRequest;
    // The exit status when the window system could not start, and its cause, as the status
    // table's line.
    const char* windowSystemFailure;
};

// Prints the help, the version or the key names to out and closes out, or prints the refusal as
// one line to err, and returns the exit status: 0, or 2 for a refused command line and for an
// answer that could not be written (told in one line on err). Play and CheckSettings have nothing
// to answer here: nothing is printed and out stays open. The help words what differs as the build
// does.
int AnswerCommandLine(const CommandLine& commandLine, const HelpWording& wording, std::FILE* out,
                      std::FILE* err);

// Writes text to out and closes out: 0, or 2 when it could not be written, told in one line on err.
int WriteAnswer(const char* text, std::FILE* out, std::FILE* err);

// Prints text to err as one line shows it: a backslash and every control character are escaped
// (\\, \n, \r, \t, else \xHH); every other byte is printed as it is.
void PrintEscaped(const char* text, std::FILE* err);
