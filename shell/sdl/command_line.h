// What the Linux game makes of its command line: play, print its help or its version, or refuse.
#pragma once

#include <cstdio>

enum class CommandLineAction { Play, PrintHelp, PrintVersion, Refuse };

struct CommandLine {
    CommandLineAction action;
    // The first argument the game does not understand, when it refuses.
    const char* refusedArgument;
};

// The game takes no argument, or one: --help or --version.
CommandLine ReadCommandLine(int argumentCount, const char* const* arguments);

// Prints the help or the version to out, or the refusal as one line to err, and returns the exit
// status: 0, or 2 for a refused command line. Play has nothing to answer: nothing is printed.
int AnswerCommandLine(const CommandLine& commandLine, std::FILE* out, std::FILE* err);
