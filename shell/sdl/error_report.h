// How the shell tells the player what went wrong: warning boxes, and a line on stderr per failure.
#pragma once

// A warning box captioned "Error" with no owner window; the text goes to stderr when no box can
// be shown (no display, for one). Returns once the box is dismissed.
void ShowWarningBox(const char* text);

// One line on stderr naming the step that failed and why.
void ReportFailedStep(const char* step, const char* reason);
