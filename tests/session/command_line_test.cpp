// Tests of what the game makes of its command line and what it prints in answer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "session/command_line.h"
#include "session/key_names.h"

namespace {

// The arguments are what follows the program's name, which is put in front as argv[0]: {"--help"}
// is read with a count of 2, and {} with a count of 1. The array goes away on return, so the
// result may point at the texts, which are literals in these tests, but not into the array.
CommandLine Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "quenvel2");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// Everything written to a stream, read back from its temporary file.
std::string Contents(std::FILE* stream) {
    // The stream has just been written, so it is rewound before the first read; it must be open
    // for reading as well, as tmpfile's is. The character stays an int until it has been compared
    // with EOF, so that a byte of 0xFF does not end the text early.
    std::string text;
    std::rewind(stream);
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        text += static_cast<char>(c);
    }
    return text;
}

// What one command line led to: the status returned and the whole text of both streams. After
// AnswerOnFullDevice, out is empty because nothing written to that device can be read back.
struct Answer {
    int status;
    std::string out;
    std::string err;
};

// Made-up words that occur nowhere else in the help, so finding them in the output shows that they
// came from the wording passed in. The space that ends "TOGGLE " is part of the value: the help
// goes straight on with "switches between".
constexpr HelpWording TestWording{.settingsPlace = "PLACE",
                                  .toggleRequest = "TOGGLE ",
                                  .windowSystemFailure = "  NN   NO WINDOW SYSTEM\n"};

// The answer with out in memory; AnswerCommandLine closes out itself after the help or the
// version, the memory then holding all that reached it.
Answer AnswerOf(const CommandLine& commandLine) {
    // open_memstream keeps these two up to date only when the stream is flushed or closed, so
    // neither may be read before out is closed.
    char* written = nullptr;
    std::size_t writtenSize = 0;
    std::FILE* out = open_memstream(&written, &writtenSize);
    std::FILE* err = std::tmpfile();
    const int status = AnswerCommandLine(commandLine, TestWording, out, err);
    // Any action but these three leaves out open, and it is closed here to bring the text and its
    // size up to date. Closing it after one of the three would close the stream twice, which is
    // undefined, so a new action that closes out itself has to join this list.
    if (commandLine.action != CommandLineAction::PrintHelp &&
        commandLine.action != CommandLineAction::PrintVersion &&
        commandLine.action != CommandLineAction::ListKeys) {
        std::fclose(out);
    }
    // The text is taken by its size, not up to the first NUL, and copied before the buffer is
    // freed. That buffer belongs to the caller of open_memstream, and fclose does not release it.
    Answer answer{status, std::string(written, writtenSize), Contents(err)};
    std::free(written);
    std::fclose(err);
    return answer;
}

// The answer with out on a device that takes no byte: every write fails when it is flushed.
Answer AnswerOnFullDevice(const CommandLine& commandLine) {
    // Nothing here closes out, so this is for the actions that close it themselves: the help, the
    // version and the key list.
    std::FILE* out = std::fopen("/dev/full", "w");
    std::FILE* err = std::tmpfile();
    // The values in a braced list are evaluated from left to right, so the answer has been written
    // to err before Contents reads it. The same calls as function arguments would have no such
    // order.
    Answer answer{AnswerCommandLine(commandLine, TestWording, out, err), "", Contents(err)};
    std::fclose(err);
    return answer;
}

TEST(CommandLineTest, ReadsEachArgumentList) {
    using enum CommandLineAction;
    using enum StartChoice;
    // When options repeat, the last one wins, for the file as for the window. A refusal names the
    // argument at fault and leaves the path null and the start at AsSettingsSay, even when a valid
    // --window came first. Reading stops at the first fault: "play" before "--help" is unknown,
    // while "--version" before "extra" is refused as combined, without "extra" being looked at.
    const struct {
        std::vector<const char*> arguments;
        CommandLineAction action;
        const char* refused;
        const char* settingsPath;
        StartChoice start;
    } cases[] = {
        {{}, Play, nullptr, nullptr, AsSettingsSay},
        {{"--help"}, PrintHelp, nullptr, nullptr, AsSettingsSay},
        {{"--version"}, PrintVersion, nullptr, nullptr, AsSettingsSay},
        {{"--list-keys"}, ListKeys, nullptr, nullptr, AsSettingsSay},
        {{"--window"}, Play, nullptr, nullptr, Window},
        {{"--fullscreen"}, Play, nullptr, nullptr, Fullscreen},
        {{"--window", "--fullscreen"}, Play, nullptr, nullptr, Fullscreen},
        {{"--fullscreen", "--window"}, Play, nullptr, nullptr, Window},
        {{"--settings", "my.ini"}, Play, nullptr, "my.ini", AsSettingsSay},
        {{"--settings=my.ini", "--window"}, Play, nullptr, "my.ini", Window},
        {{"--settings", "a.ini", "--settings=b.ini"}, Play, nullptr, "b.ini", AsSettingsSay},
        // The word after --settings is its file, whatever it looks like.
        {{"--settings", "--window"}, Play, nullptr, "--window", AsSettingsSay},
        {{"--settings"}, RefuseNoFileName, "--settings", nullptr, AsSettingsSay},
        {{"--window", "--settings", ""}, RefuseNoFileName, "--settings", nullptr, AsSettingsSay},
        {{"--settings="}, RefuseNoFileName, "--settings=", nullptr, AsSettingsSay},
        {{"-h"}, PrintHelp, nullptr, nullptr, AsSettingsSay},
        {{"-h", "--window"}, RefuseCombined, "-h", nullptr, AsSettingsSay},
        {{"-H"}, RefuseUnknown, "-H", nullptr, AsSettingsSay},
        {{"--check-settings"}, CheckSettings, nullptr, nullptr, AsSettingsSay},
        // The check reads the file the same command line would play with.
        {{"--settings", "a.ini", "--check-settings", "--window"},
         CheckSettings,
         nullptr,
         "a.ini",
         Window},
        {{"--check-settings", "--help"}, RefuseCombined, "--help", nullptr, AsSettingsSay},
        {{"--check-settings=a.ini"},
         RefuseUnknown,
         "--check-settings=a.ini",
         nullptr,
         AsSettingsSay},
        {{"--HELP"}, RefuseUnknown, "--HELP", nullptr, AsSettingsSay},
        {{"--help="}, RefuseUnknown, "--help=", nullptr, AsSettingsSay},
        {{"--windowed"}, RefuseUnknown, "--windowed", nullptr, AsSettingsSay},
        {{"--settingsfile"}, RefuseUnknown, "--settingsfile", nullptr, AsSettingsSay},
        {{""}, RefuseUnknown, "", nullptr, AsSettingsSay},
        {{"--window", "play"}, RefuseUnknown, "play", nullptr, AsSettingsSay},
        {{"play", "--help"}, RefuseUnknown, "play", nullptr, AsSettingsSay},
        {{"--help", "--version"}, RefuseCombined, "--help", nullptr, AsSettingsSay},
        {{"--window", "--list-keys"}, RefuseCombined, "--list-keys", nullptr, AsSettingsSay},
        {{"--version", "extra"}, RefuseCombined, "--version", nullptr, AsSettingsSay},
    };
    for (const auto& entry : cases) {
        const CommandLine commandLine = Read(entry.arguments);
        // Each argument is quoted so that an empty one can be seen in a failure: "--settings"
        // followed by "" is shown as '--settings' ''.
        std::string shown;
        for (const char* argument : entry.arguments) {
            shown += std::string(" '") + argument + "'";
        }
        EXPECT_EQ(commandLine.action, entry.action) << shown;
        // EXPECT_STREQ takes two null pointers as equal but null and "" as different, so the
        // refused empty argument is told apart from no refusal at all.
        EXPECT_STREQ(commandLine.refusedArgument, entry.refused) << shown;
        EXPECT_STREQ(commandLine.settingsPath, entry.settingsPath) << shown;
        EXPECT_EQ(commandLine.start, entry.start) << shown;
    }
}

TEST(CommandLineTest, HelpSaysWhatTheGameIsItsKeysOptionsSettingsToggleAndStatuses) {
    const Answer answer = AnswerOf(Read({"--help"}));
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.err, "");
    // Only these parts are looked for, in no order, so the text between them can change freely.
    // Where a part holds a newline, the line break itself is checked, so wrapping the help
    // differently fails here.
    for (const char* part :
         {"falling-tile puzzle",
          "Space",
          "Left, Right",
          "Escape",
          "the D-pad and the left stick act as Left and Right, A and Start as "
          "Space, Back as\nEscape.",
          "--settings FILE",
          "--window",
          "--fullscreen",
          "--list-keys",
          "-h, --help",
          "quenvel2 [--settings FILE] --check-settings\n",
          "  --check-settings  read the settings file the game would read, print every problem",
          "(20 at most), and the game goes on with the\ndefaults for it; quenvel2 "
          "--check-settings lists them all.",
          "  1    Escape on the title, or --check-settings found problems\n",
          "read at start, when it is there, from\nPLACE.\nThe game only reads it.",
          "  [keys]\n  left  = Left, A",
          "fullscreen = desktop",
          "TOGGLE switches between fullscreen and a window",
          "Exit status",
          "  1    Escape on the title",
          "The game-over screen holds for 10 seconds; then Space goes back to "
          "the title (a Space\nreleased during the hold is spent). Escape "
          "leaves it at any time.",
          "  NN   NO WINDOW SYSTEM\n"}) {
        EXPECT_NE(answer.out.find(part), std::string::npos) << part;
    }
}

TEST(CommandLineTest, VersionIsTheProjectsOnOneLine) {
    const Answer answer = AnswerOf(Read({"--version"}));
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.out, std::string("quenvel2 ") + QUENVEL2_VERSION + "\n");
    EXPECT_EQ(answer.err, "");
}

TEST(CommandLineTest, ListKeysPrintsEveryKeyNameOneALineInTheTablesOrder) {
    const Answer answer = AnswerOf(Read({"--list-keys"}));
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.err, "");
    std::string expected;
    // NoKey is left out and KeyNameCount is one past the last key. A key added to the table is
    // therefore expected in the list without a change here.
    for (int key = NoKey + 1; key < KeyNameCount; ++key) {
        expected += std::string(NameOfKey(static_cast<Key>(key)));
        // Counting from F1, ten further on is F11, which holds only while the function keys have
        // consecutive values in the enum.
        expected += key == KeyF1 + 10 ? " (cannot be bound: it switches the display)\n" : "\n";
    }
    EXPECT_EQ(answer.out, expected);
    // The expected text above is built from the same names as the output, so a wrong name or order
    // in the table would pass there. These fixed pieces catch it at the start, around F11, at the
    // keypad and at the end.
    EXPECT_NE(answer.out.find("\nF10\nF11 (cannot be bound: it switches the display)\nF12\n"),
              std::string::npos);
    EXPECT_EQ(answer.out.substr(0, 4), "A\nB\n");
    EXPECT_NE(answer.out.find("\nPage Up\nPage Down\nKeypad 0\n"), std::string::npos);
    // The expected ending is 20 characters long: three newlines, 8 for "Left Alt" and 9 for "Right
    // Alt".
    EXPECT_EQ(answer.out.substr(answer.out.size() - 20), "\nLeft Alt\nRight Alt\n");
}

// Control characters in the argument come out as escapes, so the refusal stays one line and cannot
// colour the terminal. A backslash is doubled, which keeps a typed \n apart from a real newline,
// and the two UTF-8 bytes of the é pass through unchanged. For "--settings=" the line names the
// option without its equals sign.
TEST(CommandLineTest, RefusalIsOneLineOnStderrWithStatus2) {
    const char* const hint = "; quenvel2 --help lists what it takes\n";
    const struct {
        std::vector<const char*> arguments;
        std::string line;
    } cases[] = {
        {{"--windowed"}, "quenvel2: unknown argument '--windowed'"},
        {{"--help", "--version"}, "quenvel2: --help takes no other argument"},
        {{"--window", "--list-keys"}, "quenvel2: --list-keys takes no other argument"},
        {{"--settings"}, "quenvel2: --settings needs a file name"},
        {{"--settings="}, "quenvel2: --settings needs a file name"},
        {{"two\nlines"}, "quenvel2: unknown argument 'two\\nlines'"},
        {{"\x1b[31mred\x7f"}, "quenvel2: unknown argument '\\x1b[31mred\\x7f'"},
        {{"tab\tcr\r\\"}, "quenvel2: unknown argument 'tab\\tcr\\r\\\\'"},
        {{"caf\xc3\xa9"}, "quenvel2: unknown argument 'caf\xc3\xa9'"},
    };
    for (const auto& entry : cases) {
        const Answer answer = AnswerOf(Read(entry.arguments));
        EXPECT_EQ(answer.status, 2) << entry.line;
        EXPECT_EQ(answer.out, "") << entry.line;
        EXPECT_EQ(answer.err, entry.line + hint);
    }
}

// These are the three actions that print to stdout. The small output may sit in the stream's
// buffer until it is flushed, so the failure can show up only then, and the status must still
// become 2. The words after the colon are the C library's for ENOSPC.
TEST(CommandLineTest, AnAnswerThatCannotBeWrittenIsOneLineOnStderrWithStatus2) {
    for (const char* argument : {"--help", "--version", "--list-keys"}) {
        const Answer answer = AnswerOnFullDevice(Read({argument}));
        EXPECT_EQ(answer.status, 2) << argument;
        EXPECT_EQ(answer.err, "quenvel2: writing to stdout failed: No space left on device\n")
            << argument;
    }
}

TEST(CommandLineTest, PlayingPrintsNothing) {
    const Answer answer = AnswerOf(Read({}));
    EXPECT_EQ(answer.status, 0);
    // Joined, the two texts are empty only if both are.
    EXPECT_EQ(answer.out + answer.err, "");
}

TEST(CommandLineTest, ShortHelpIsTheHelp) {
    const Answer longHelp = AnswerOf(Read({"--help"}));
    const Answer shortHelp = AnswerOf(Read({"-h"}));
    EXPECT_EQ(shortHelp.status, 0);
    EXPECT_EQ(shortHelp.out, longHelp.out);
    EXPECT_EQ(shortHelp.err, "");
}

}  // namespace
