// Text that the portable code writes to a stream for the player, caught through a pipe: lines shown
// in a warning box, since a GUI program has no console of its own, and the command line's answers
// printed into the console the game was started from.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

struct TextCapture {
    // The pipe's write end as a stream; null when no pipe could be had.
    std::FILE* file;
    int readEnd;
    // Drains the pipe while it is written, so that no line is too long for the pipe's buffer.
    HANDLE reader;
    std::string text;
};

// The stream to write the lines to: the capture's, or stderr when no pipe or thread could be had.
std::FILE* StartTextCapture(TextCapture& capture);

// Closes the capture's stream and shows what was written to it in one warning box, if anything.
void ShowCapturedText(TextCapture& capture);

// Where the command line's answers go.
struct AnswerOutput {
    // The console the answer is written into once caught; null to write to stdout itself.
    HANDLE console;
    TextCapture capture;
};

// The stream an answer is written to, which the answer closes: stdout where the standard output
// leads somewhere (a file, a pipe, the terminal Wine was started from); else, when the program that
// started the game has a console, a capture whose text then goes into that console; else stdout,
// which leads nowhere.
std::FILE* StartAnswerOutput(AnswerOutput& output);

// Writes the caught answer into the console, once its stream is closed; false when the console
// did not take all of it.
bool EndAnswerOutput(AnswerOutput& output);
