// What the game makes of its command line: play (with which settings file and start), print its
// help, its version or the key names, or refuse.
#include "session/command_line.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "session/key_names.h"
#include "session/settings.h"

namespace {

// The help up to the settings file's place, which each build names, from there to the toggle's
// request, and after it up to the last status, which each build words too.
constexpr const char* HelpBeforePlace =
    "Usage: quenvel2 [--settings FILE] [--window | --fullscreen]\n"
    "       quenvel2 [--settings FILE] --check-settings\n"
    "       quenvel2 -h | --help | --version | --list-keys\n"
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
    "Keys (the settings file may give Left, Right, Space, Escape and F1 other keys):\n"
    "  Space        on the title, start a game; in play, drop the piece\n"
    "  Left, Right  move the piece one column; it wraps around at the edges\n"
    "  Escape       end the game; on the title, quit\n"
    "  F1           on the title, show how to play; any key of the game goes back\n"
    "  Alt+Enter    switch between fullscreen and a window; the game goes on\n"
    "  F11          the same\n"
    "Game pads: the D-pad and the left stick act as Left and Right, A and Start as Space, Back as\n"
    "Escape.\n"
    "\n"
    "Options:\n"
    "  --settings FILE   read the settings from FILE (also --settings=FILE)\n"
    "  --window          start in a 640x480 window, whatever the settings say\n"
    "  --fullscreen      start fullscreen, whatever the settings say\n"
    "  --check-settings  read the settings file the game would read, print every problem in it\n"
    "                    (or that it has none) and end, without starting the game\n"
    "  --list-keys       print the names of the keys the settings file takes, one a line\n"
    "  -h, --help        print this help\n"
    "  --version         print the version\n"
    "Of --window and --fullscreen the last given wins, and so does the last --settings.\n"
    "\n"
    "The settings file is read at start, when it is there, from\n";

// Opens with the full stop that ends the line of the settings file's place, so the place is joined
// in without a line end of its own. The last sentence likewise ends in a newline, and the toggle's
// request starts a fresh line after it.
constexpr const char* HelpAfterPlace =
    ".\nThe game only reads it. For example:\n"
    "  [keys]\n"
    "  left  = Left, A          # each line replaces that action's keys\n"
    "  right = Right, D\n"
    "  drop  = Space, Down\n"
    "  quit  = Escape\n"
    "  help  = F1\n"
    "  [display]\n"
    "  fullscreen = desktop     # at the desktop's own mode; switch (the default): 640x480\n"
    "  start = window           # or fullscreen (the default)\n"
    "  tiles = clear            # digits that read clearly, colors apart for colour-blind\n"
    "                           # players; classic (the default): today's colors\n"
    "  blink = steady           # a group about to clear is shaded, not blinking; classic\n"
    "  [game]\n"
    "  best = on                # keep the best score and show it after a game; off\n"
    "A problem in the file is told at start (20 at most), and the game goes on with the\n"
    "defaults for it; quenvel2 --check-settings lists them all.\n"
    "\n"
    "Without settings the game starts fullscreen at 640x480, or in a window where the display\n"
    "has no such mode.\n";

// After the toggle's request.
constexpr const char* HelpAfterToggle =
    "switches between fullscreen and a window and restarts at the title.\n"
    "\n"
    "Exit status:\n"
    "  0    the window was closed, or --help, --version or --list-keys, or --check-settings\n"
    "       found no problem\n"
    "  1    Escape on the title, or --check-settings found problems\n"
    "  2    a bad command line, a --settings file that does not exist, an answer that could not\n"
    "       be written, or the window, its OpenGL context or the start-up build failed\n";

constexpr const char* VersionText = "quenvel2 " QUENVEL2_VERSION "\n";

// F11 is a key name of the file, which a player would otherwise try to bind.
constexpr const char* DisplaySwitchKeyMark = " (cannot be bound: it switches the display)";

// Every key name, one a line, in the order of the table.
std::string KeyNameList() {
    std::string text;
    // Starting one past NoKey leaves out the value that stands for no key. The cast relies on the
    // key values running without a gap up to KeyNameCount.
    for (int key = NoKey + 1; key < KeyNameCount; ++key) {
        text += NameOfKey(static_cast<Key>(key));
        // The mark goes on before the newline, so the key and its warning share one line of the
        // list.
        if (key == DisplaySwitchKey) {
            text += DisplaySwitchKeyMark;
        }
        text += '\n';
    }
    return text;
}

// The arguments that ask for an answer instead of a game.
struct AnswerOption {
    const char* name;
    CommandLineAction action;
};

// Fault mended: see docs/behaviour.md, "-h asks for the help, and F11 is marked as unbindable".
constexpr AnswerOption AnswerOptions[] = {
    {"--help", CommandLineAction::PrintHelp},
    {"-h", CommandLineAction::PrintHelp},
    {"--version", CommandLineAction::PrintVersion},
    {"--list-keys", CommandLineAction::ListKeys},
};

// The answer the argument asks for; Play for any other argument.
CommandLineAction AnswerAskedBy(const char* argument) {
    // The whole argument must match, so "--helpful" is no request for help and falls through to
    // Play. Play thus doubles as "not in the table", and an entry with that action would go
    // unnoticed by ReadCommandLine.
    for (const AnswerOption& option : AnswerOptions) {
        if (std::strcmp(argument, option.name) == 0) {
            return option.action;
        }
    }
    return CommandLineAction::Play;
}

// Builds a fresh result, so a settings path or start choice read before the refused argument is
// dropped. The argument's pointer is kept, not its text.
CommandLine Refusal(CommandLineAction action, const char* argument) {
    return {action, argument, nullptr, StartChoice::AsSettingsSay};
}

constexpr const char* SettingsOption = "--settings";
constexpr const char* SettingsOptionWithValue = "--settings=";

}  // namespace

// Fault mended: see docs/behaviour.md, "A help that cannot be written is no success".
// Writes the text and closes out: a write that fails may show only at the flush or at the close,
// which are both checked. A failure is told in one line on err.
int WriteAnswer(const char* text, std::FILE* out, std::FILE* err) {
    // Cleared first so that an error left by some earlier call is not reported as the cause of
    // this one.
    errno = 0;
    // The result can be ignored here because a failed write sets the stream's error flag, which
    // ferror reads after the flush.
    std::fputs(text, out);
    // Both checks are needed: a long text may fail while fputs is still writing, and the later
    // flush of what remains may then succeed.
    const bool flushed = std::fflush(out) == 0 && std::ferror(out) == 0;
    // Saved before fclose, which may set errno itself and hide why the flush failed.
    const int flushError = errno;
    // Runs after a failed flush too, so out is closed on both ways out and the caller must not use
    // it again.
    const bool closed = std::fclose(out) == 0;
    if (flushed && closed) {
        return ExitAnswered;
    }
    // With a good flush the close must be what failed, so errno is its own; otherwise the value
    // saved before the close counts.
    const int cause = flushed ? errno : flushError;
    // A stream may fail without setting errno; EIO then stands in, since the text for error 0
    // would speak of no error.
    std::fprintf(err, "quenvel2: writing to stdout failed: %s\n",
                 std::strerror(cause != 0 ? cause : EIO));
    return ExitBadCommandLine;
}

void PrintEscaped(const char* text, std::FILE* err) {
    for (const char* c = text; *c != '\0'; ++c) {
        // Where char is signed, a byte such as 0xC3 would be negative, pass the test for below
        // 0x20 and be printed as \xffffffc3. As unsigned it is 195 and goes out unchanged.
        const auto byte = static_cast<unsigned char>(*c);
        switch (byte) {
            // Doubled so that a typed backslash followed by n reads differently from a real
            // newline, which is printed as \n.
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
                // Catches the control characters without a short form, and DEL: an escape byte
                // comes out as \x1b. Bytes from 0x80 up pass through, so UTF-8 names stay
                // readable.
                if (byte < 0x20 || byte == 0x7f) {
                    std::fprintf(err, "\\x%02x", byte);
                } else {
                    std::fputc(byte, err);
                }
        }
    }
}

// Reads from left to right and stops at the first refusal, so "--bogus --help" is refused for
// --bogus. The result points into arguments, which must outlive it.
CommandLine ReadCommandLine(int argumentCount, const char* const* arguments) {
    CommandLine commandLine{CommandLineAction::Play, nullptr, nullptr, StartChoice::AsSettingsSay};
    // Starts at 1 because the first entry is the program's own name.
    for (int index = 1; index < argumentCount; ++index) {
        const char* argument = arguments[index];
        if (const CommandLineAction answer = AnswerAskedBy(argument);
            answer != CommandLineAction::Play) {
            // The count includes the program's name, so above 2 means something stands beside this
            // argument, before or after it: "--window --help" has 3 and is refused, naming --help.
            if (argumentCount > 2) {
                return Refusal(CommandLineAction::RefuseCombined, argument);
            }
            commandLine.action = answer;
        } else if (std::strcmp(argument, "--check-settings") == 0) {
            // Sets the action alone, so options before and after it still take effect, and a later
            // --window does not turn it back into Play.
            commandLine.action = CommandLineAction::CheckSettings;
        } else if (std::strcmp(argument, "--window") == 0) {
            commandLine.start = StartChoice::Window;
        } else if (std::strcmp(argument, "--fullscreen") == 0) {
            commandLine.start = StartChoice::Fullscreen;
        } else if (std::strcmp(argument, SettingsOption) == 0) {
            // The bound is tested first, so the next argument is read only when there is one. An
            // empty name, as a quoted empty shell variable gives, is refused as well.
            if (index + 1 >= argumentCount || arguments[index + 1][0] == '\0') {
                return Refusal(CommandLineAction::RefuseNoFileName, argument);
            }
            // Stepping index on takes the name out of the loop, whatever it looks like:
            // "--settings --help" names a file called --help. A later --settings overwrites the
            // path.
            commandLine.settingsPath = arguments[++index];
        } else if (std::strncmp(argument, SettingsOptionWithValue,
                                std::strlen(SettingsOptionWithValue)) == 0) {
            // Skips the 11 characters of the prefix: "--settings=a.ini" leaves "a.ini", still
            // inside the caller's argument.
            const char* path = argument + std::strlen(SettingsOptionWithValue);
            if (path[0] == '\0') {
                return Refusal(CommandLineAction::RefuseNoFileName, argument);
            }
            commandLine.settingsPath = path;
        } else {
            return Refusal(CommandLineAction::RefuseUnknown, argument);
        }
    }
    return commandLine;
}

int AnswerCommandLine(const CommandLine& commandLine, const HelpWording& wording, std::FILE* out,
                      std::FILE* err) {
    switch (commandLine.action) {
        case CommandLineAction::PrintHelp:
            // The joined string is a temporary that lives until the whole return expression is
            // done, so its c_str() stays valid throughout WriteAnswer.
            return WriteAnswer(
                (std::string(HelpBeforePlace) + wording.settingsPlace + HelpAfterPlace +
                 wording.toggleRequest + HelpAfterToggle + wording.windowSystemFailure)
                    .c_str(),
                out, err);
        case CommandLineAction::PrintVersion:
            return WriteAnswer(VersionText, out, err);
        case CommandLineAction::ListKeys:
            return WriteAnswer(KeyNameList().c_str(), out, err);
        case CommandLineAction::RefuseUnknown:
            std::fputs("quenvel2: unknown argument '", err);
            // This argument may hold any text, so it is escaped to keep the refusal on one line.
            PrintEscaped(commandLine.refusedArgument, err);
            std::fprintf(err, "'%s", RefusalHint);
            return ExitBadCommandLine;
        case CommandLineAction::RefuseCombined:
            // Printed as it is, because an argument refused here has matched a name in
            // AnswerOptions exactly.
            std::fprintf(err, "quenvel2: %s takes no other argument%s", commandLine.refusedArgument,
                         RefusalHint);
            return ExitBadCommandLine;
        case CommandLineAction::RefuseNoFileName:
            // Names the plain option for both spellings, so "--settings=" gets the same message as
            // "--settings" with nothing after it.
            std::fprintf(err, "quenvel2: %s needs a file name%s", SettingsOption, RefusalHint);
            return ExitBadCommandLine;
        case CommandLineAction::Play:
        case CommandLineAction::CheckSettings:
            break;
    }
    // The same 0 as for a printed answer, so a caller has to tell a game or a settings check by
    // the action, not by this status.
    return ExitAnswered;
}
