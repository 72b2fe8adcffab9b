// How the shell tells the player what went wrong: warning boxes, and a line on stderr per failure.
#pragma once

// A warning box captioned "Error" with no owner window; the text goes to stderr on one line when
// no box can be shown (no display, for one). Returns once the box is dismissed.
void ShowWarningBox(const char* text);

// The same box, with nothing on stderr when it cannot be shown: for a failure whose line
// ReportFailedStep has written already. True when the box was shown.
bool TryWarningBox(const char* text);

// One line on stderr naming the step that failed and why.
void ReportFailedStep(const char* step, const char* reason);
