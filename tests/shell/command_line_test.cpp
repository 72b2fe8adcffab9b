// Tests of what the Linux game makes of its command line and what it prints in answer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/sdl/command_line.h"

namespace {

// Feeds argument lists to ReadCommandLine and hands the result to AnswerCommandLine with streams
// the test can read back. AnswerOf collects status, out and err for comparison, and
// AnswerOnFullDevice does the same with an out that cannot be written. Who closes out depends on
// the action, so the helpers have to follow AnswerCommandLine in that.
CommandLine Read(std::vector<const char*> arguments) {
    // The program's name takes the first place as in a real argv, so an empty list becomes a count
    // of 1. The vector is a copy, which leaves the caller's table unchanged.
    arguments.insert(arguments.begin(), "quenvel2");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// Everything written to a stream, read back from its temporary file.
std::string Contents(std::FILE* stream) {
    // rewind also flushes what is still buffered, so the stream needs no closing first.
    std::string text;
    std::rewind(stream);
    // c is an int so that EOF stays distinct from every byte value.
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        text += static_cast<char>(c);
    }
    return text;
}

struct Answer {
    int status;
    std::string out;
    std::string err;
};

// The answer with out in memory; AnswerCommandLine closes out itself after the help or the
// version, the memory then holding all that reached it.
Answer AnswerOf(const CommandLine& commandLine) {
    char* written = nullptr;
    std::size_t writtenSize = 0;
    std::FILE* out = open_memstream(&written, &writtenSize);
    // err stays open through the call, so it can be a temporary file that Contents reads
    // afterwards.
    std::FILE* err = std::tmpfile();
    const int status = AnswerCommandLine(commandLine, out, err);
    // Closing a stream twice is undefined, so out is closed here only for playing and the
    // refusals. It has to happen before written is read, as the memory stream settles its buffer
    // on closing.
    if (commandLine.action != CommandLineAction::PrintHelp &&
        commandLine.action != CommandLineAction::PrintVersion) {
        std::fclose(out);
    }
    Answer answer{status, std::string(written, writtenSize), Contents(err)};
    std::free(written);
    std::fclose(err);
    return answer;
}

// The answer with out on a device that takes no byte: every write fails when it is flushed.
Answer AnswerOnFullDevice(const CommandLine& commandLine) {
    std::FILE* out = std::fopen("/dev/full", "w");
    std::FILE* err = std::tmpfile();
    // Braced initializers run from left to right, so err is read after the answer was written. out
    // is not closed here, so this helper suits only --help and --version.
    Answer answer{AnswerCommandLine(commandLine, out, err), "", Contents(err)};
    std::fclose(err);
    return answer;
}

TEST(CommandLineTest, ReadsEachArgumentList) {
    // A null refused means that the argument is not compared. Options match exactly, so --HELP and
    // --help= are unknown, and the count is judged first: --help with --version is refused as
    // extra although both are known.
    const struct {
        std::vector<const char*> arguments;
        CommandLineAction action;
        const char* refused;
    } cases[] = {
        {{}, CommandLineAction::Play, nullptr},
        {{"--help"}, CommandLineAction::PrintHelp, nullptr},
        {{"--version"}, CommandLineAction::PrintVersion, nullptr},
        {{"-h"}, CommandLineAction::RefuseUnknown, "-h"},
        {{"--HELP"}, CommandLineAction::RefuseUnknown, "--HELP"},
        {{"--help="}, CommandLineAction::RefuseUnknown, "--help="},
        {{""}, CommandLineAction::RefuseUnknown, ""},
        {{"play", "--help"}, CommandLineAction::RefuseExtra, nullptr},
        {{"--help", "--version"}, CommandLineAction::RefuseExtra, nullptr},
        {{"--version", "extra"}, CommandLineAction::RefuseExtra, nullptr},
    };
    for (const auto& entry : cases) {
        const CommandLine commandLine = Read(entry.arguments);
        const std::string shown = entry.arguments.empty() ? "(none)" : entry.arguments[0];
        EXPECT_EQ(commandLine.action, entry.action) << shown;
        if (entry.refused != nullptr) {
            EXPECT_STREQ(commandLine.refusedArgument, entry.refused) << shown;
        }
    }
}

TEST(CommandLineTest, HelpSaysWhatTheGameIsItsKeysHowGameOverIsLeftTheToggleAndTheStatuses) {
    const Answer answer = AnswerOf(Read({"--help"}));
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.err, "");
    // The parts are searched for as written, with their spaces and line breaks, so rewrapping the
    // game-over sentence in the help fails this test.
    for (const char* part : {"falling-tile puzzle", "Space", "Left, Right", "Escape",
                             "kill -USR1 <pid>", "Exit status", "  1    Escape on the title",
                             "The game-over screen holds for 10 seconds; then Space goes back to "
                             "the title (a Space\nreleased during the hold is spent). Escape "
                             "leaves it at any time.",
                             "  255  the window system could not start"}) {
        EXPECT_NE(answer.out.find(part), std::string::npos) << part;
    }
}

TEST(CommandLineTest, VersionIsTheProjectsOnOneLine) {
    const Answer answer = AnswerOf(Read({"--version"}));
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.out, std::string("quenvel2 ") + QUENVEL2_VERSION + "\n");
    EXPECT_EQ(answer.err, "");
}

// Control bytes are shown as escapes, so an argument can neither break the line nor colour the
// terminal: byte 0x1b becomes the four characters \x1b. A backslash is doubled to keep it apart
// from those escapes, and UTF-8 text passes unchanged. The count leaves out the program's name, so
// three entries in argv are told as 2.
TEST(CommandLineTest, RefusalIsOneLineOnStderrWithStatus2) {
    const char* const hint = "; quenvel2 --help lists what it takes\n";
    const struct {
        std::vector<const char*> arguments;
        std::string line;
    } cases[] = {
        {{"--fullscreen"}, "quenvel2: unknown argument '--fullscreen'"},
        {{"--help", "--version"}, "quenvel2: expected one argument at most, got 2"},
        {{"play", "--help", "x"}, "quenvel2: expected one argument at most, got 3"},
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

// The version line is short enough to wait in the stream's buffer, so the failure may show only on
// flushing. Status 0 would then claim an answer nobody received.
TEST(CommandLineTest, AnAnswerThatCannotBeWrittenIsOneLineOnStderrWithStatus2) {
    for (const char* argument : {"--help", "--version"}) {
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

}  // namespace
