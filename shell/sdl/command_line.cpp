// What the Linux game makes of its command line: play, print its help or its version, or refuse.
#include "shell/sdl/command_line.h"

#include <cstring>

namespace {

constexpr int ExitAnswered = 0;
constexpr int ExitBadCommandLine = 2;

constexpr const char* HelpText =
    "Usage: quenvel2 [--help | --version]\n"
    "\n"
    "Quenvel2 " QUENVEL2_VERSION
    ", a falling-tile puzzle game. A piece of three numbered tiles hangs above\n"
    "a board of 10 by 10 cells; each tile of a dropped piece falls on its own. A group of equal\n"
    "tiles touching edge to edge clears when it holds at least as many tiles as their value\n"
    "(a single 1, two 2s, ... five 5s), scoring a point a tile; the tiles above fall and new\n"
    "groups chain. The game ends when a tile meets a full column.\n"
    "\n"
    "Keys:\n"
    "  Space        on the title, start a game; in play, drop the piece\n"
    "  Left, Right  move the piece one column; it wraps around at the edges\n"
    "  Escape       end the game; on the title, quit\n"
    "  Alt+Enter    switch between fullscreen and a window; the game goes on\n"
    "  F11          the same\n"
    "\n"
    "The game starts fullscreen at 640x480, or in a window where the display has no such mode.\n"
    "kill -USR1 <pid> switches between fullscreen and a window and restarts at the title.\n"
    "\n"
    "Exit status:\n"
    "  0    the window was closed, or --help or --version\n"
    "  1    Escape on the title\n"
    "  2    a bad command line, or the window, its OpenGL context or the start-up build failed\n"
    "  255  the window system could not start\n";

constexpr const char* VersionText = "quenvel2 " QUENVEL2_VERSION "\n";

}  // namespace

CommandLine ReadCommandLine(int argumentCount, const char* const* arguments) {
    if (argumentCount <= 1) {
        return {CommandLineAction::Play, nullptr};
    }
    const char* first = arguments[1];
    if (argumentCount > 2) {
        const bool firstKnown =
            std::strcmp(first, "--help") == 0 || std::strcmp(first, "--version") == 0;
        return {CommandLineAction::Refuse, firstKnown ? arguments[2] : first};
    }
    if (std::strcmp(first, "--help") == 0) {
        return {CommandLineAction::PrintHelp, nullptr};
    }
    if (std::strcmp(first, "--version") == 0) {
        return {CommandLineAction::PrintVersion, nullptr};
    }
    return {CommandLineAction::Refuse, first};
}

int AnswerCommandLine(const CommandLine& commandLine, std::FILE* out, std::FILE* err) {
    switch (commandLine.action) {
        case CommandLineAction::PrintHelp:
            std::fputs(HelpText, out);
            return ExitAnswered;
        case CommandLineAction::PrintVersion:
            std::fputs(VersionText, out);
            return ExitAnswered;
        case CommandLineAction::Refuse:
            std::fprintf(err,
                         "quenvel2: unknown argument '%s'; quenvel2 --help lists what it takes\n",
                         commandLine.refusedArgument);
            return ExitBadCommandLine;
        case CommandLineAction::Play:
            break;
    }
    return ExitAnswered;
}
