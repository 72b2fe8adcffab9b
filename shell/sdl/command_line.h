// What the Linux game makes of its command line: play, print its help or its version, or refuse.
#pragma once

#include <cstdio>

enum class CommandLineAction { Play, PrintHelp, PrintVersion, RefuseUnknown, RefuseExtra };

struct CommandLine {
    CommandLineAction action;
    // The argument the game does not understand, for RefuseUnknown.
    const char* refusedArgument;
    // How many arguments followed the program's name, for RefuseExtra.
    int argumentCount;
};

// The game takes no argument, or one: --help or --version.
CommandLine ReadCommandLine(int argumentCount, const char* const* arguments);

// Prints the help or the version to out and closes out, or prints the refusal as one line to err,
// and returns the exit status: 0, or 2 for a refused command line and for a help or version that
// could not be written (told in one line on err). Play has nothing to answer: nothing is printed
// and out stays open.
int AnswerCommandLine(const CommandLine& commandLine, std::FILE* out, std::FILE* err);
