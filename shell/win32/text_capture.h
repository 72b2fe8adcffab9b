// Lines that the portable code writes to a stream for the player, caught to be shown in a warning
// box: a GUI program has no console to write them to.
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
