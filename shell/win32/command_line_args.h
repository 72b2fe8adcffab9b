// The Windows game's command line as UTF-8 arguments, in the form the portable command line reads.
#pragma once

#include <string>
#include <vector>

struct CommandLineArguments {
    std::vector<std::string> texts;
    // The texts' characters in order, the program's name first, then a null pointer: an argv.
    std::vector<const char*> pointers;
};

// Splits the process's command line as Windows programs do (quotes and backslashes) and turns each
// argument into UTF-8. False when Windows cannot split it.
bool ReadCommandLineArguments(CommandLineArguments& arguments);
