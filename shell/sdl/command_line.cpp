// What the Linux game makes of its command line: play, print its help or its version, or refuse.
#include "shell/sdl/command_line.h"

#include <cerrno>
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
    "The game-over screen holds for 10 seconds; then Space goes back to the title (a Space\n"
    "released during the hold is spent). Escape leaves it at any time.\n"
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
    "  2    a bad command line, the help or the version could not be written, or the window,\n"
    "       its OpenGL context or the start-up build failed\n"
    "  255  the window system could not start\n";

constexpr const char* VersionText = "quenvel2 " QUENVEL2_VERSION "\n";

constexpr const char* RefusalHint = "; quenvel2 --help lists what it takes\n";

// Fault mended: see docs/behaviour.md, "A help that cannot be written is no success".
// Writes the text and closes out: a write that fails may show only at the flush or at the close,
// which are both checked. A failure is told in one line on err.
int WriteAnswer(const char* text, std::FILE* out, std::FILE* err) {
    errno = 0;
    std::fputs(text, out);
    const bool flushed = std::fflush(out) == 0 && std::ferror(out) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(out) == 0;
    if (flushed && closed) {
        return ExitAnswered;
    }
    const int cause = flushed ? errno : flushError;
    std::fprintf(err, "quenvel2: writing to stdout failed: %s\n",
                 std::strerror(cause != 0 ? cause : EIO));
    return ExitBadCommandLine;
}

// The argument as the refusal shows it, on its one line: a backslash and every control character
// are escaped (\\, \n, \r, \t, else \xHH); every other byte is printed as it is.
void PrintEscaped(const char* text, std::FILE* err) {
    for (const char* c = text; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        switch (byte) {
            case '\\':
                std::fputs("\\\\", err);
                break;
            case '\n':
                std::fputs("\\n", err);
                break;
            case '\r':
                std::fputs("\\r", err);
                break;
            case '\t':
                std::fputs("\\t", err);
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    std::fprintf(err, "\\x%02x", byte);
                } else {
                    std::fputc(byte, err);
                }
        }
    }
}

}  // namespace

CommandLine ReadCommandLine(int argumentCount, const char* const* arguments) {
    if (argumentCount <= 1) {
        return {CommandLineAction::Play, nullptr, 0};
    }
    if (argumentCount > 2) {
        return {CommandLineAction::RefuseExtra, nullptr, argumentCount - 1};
    }
    const char* first = arguments[1];
    if (std::strcmp(first, "--help") == 0) {
        return {CommandLineAction::PrintHelp, nullptr, 1};
    }
    if (std::strcmp(first, "--version") == 0) {
        return {CommandLineAction::PrintVersion, nullptr, 1};
    }
    return {CommandLineAction::RefuseUnknown, first, 1};
}

int AnswerCommandLine(const CommandLine& commandLine, std::FILE* out, std::FILE* err) {
    switch (commandLine.action) {
        case CommandLineAction::PrintHelp:
            return WriteAnswer(HelpText, out, err);
        case CommandLineAction::PrintVersion:
            return WriteAnswer(VersionText, out, err);
        case CommandLineAction::RefuseUnknown:
            std::fputs("quenvel2: unknown argument '", err);
            PrintEscaped(commandLine.refusedArgument, err);
            std::fprintf(err, "'%s", RefusalHint);
            return ExitBadCommandLine;
        case CommandLineAction::RefuseExtra:
            std::fprintf(err, "quenvel2: expected one argument at most, got %d%s",
                         commandLine.argumentCount, RefusalHint);
            return ExitBadCommandLine;
        case CommandLineAction::Play:
            break;
    }
    return ExitAnswered;
}
