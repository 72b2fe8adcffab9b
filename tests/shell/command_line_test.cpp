// Tests of what the Linux game makes of its command line and what it prints in answer.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/sdl/command_line.h"

namespace {

CommandLine Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "quenvel2");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// Everything written to a stream, read back from its temporary file.
std::string Contents(std::FILE* stream) {
    std::string text;
    std::rewind(stream);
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

Answer AnswerOf(const CommandLine& commandLine) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Answer answer{AnswerCommandLine(commandLine, out, err), Contents(out), Contents(err)};
    std::fclose(out);
    std::fclose(err);
    return answer;
}

TEST(CommandLineTest, ReadsEachArgumentList) {
    const struct {
        std::vector<const char*> arguments;
        CommandLineAction action;
        const char* refused;
    } cases[] = {
        {{}, CommandLineAction::Play, nullptr},
        {{"--help"}, CommandLineAction::PrintHelp, nullptr},
        {{"--version"}, CommandLineAction::PrintVersion, nullptr},
        {{"-h"}, CommandLineAction::Refuse, "-h"},
        {{"--HELP"}, CommandLineAction::Refuse, "--HELP"},
        {{"--help="}, CommandLineAction::Refuse, "--help="},
        {{""}, CommandLineAction::Refuse, ""},
        {{"play", "--help"}, CommandLineAction::Refuse, "play"},
        {{"--help", "--version"}, CommandLineAction::Refuse, "--version"},
        {{"--version", "extra"}, CommandLineAction::Refuse, "extra"},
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

TEST(CommandLineTest, HelpSaysWhatTheGameIsItsKeysTheToggleAndTheStatuses) {
    const Answer answer = AnswerOf(Read({"--help"}));
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.err, "");
    for (const char* part : {"falling-tile puzzle", "Space", "Left, Right", "Escape",
                             "kill -USR1 <pid>", "Exit status", "  1    Escape on the title",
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

TEST(CommandLineTest, RefusalIsOneLineOnStderrWithStatus2) {
    const Answer answer = AnswerOf(Read({"--fullscreen"}));
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err,
              "quenvel2: unknown argument '--fullscreen'; quenvel2 --help lists what it takes\n");
}

TEST(CommandLineTest, PlayingPrintsNothing) {
    const Answer answer = AnswerOf(Read({}));
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.out + answer.err, "");
}

}  // namespace
