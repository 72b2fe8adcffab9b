// How the shell tells the player what went wrong: warning boxes, and a line on stderr per failure.
#pragma once

// A warning box captioned "Error" with no owner window; nothing on stderr when it cannot be shown.
// True when the box was shown.
bool TryWarningBox(const char* text);

// The text on stderr as one line of the game's: a box's text may run over several lines.
void ReportOnOneLine(const char* text);

// One line on stderr naming the step that failed and why.
void ReportFailedStep(const char* step, const char* reason);
