// How the shell tells the player what went wrong: warning boxes, and a line on stderr per failure.
#pragma once

// ShowWarningBox (declared with the session's needs of the shell) writes the text to stderr on one
// line when no box can be shown (no display, for one).
#include "session/shell_services.h"

// The same box, with nothing on stderr when it cannot be shown: for a failure whose line
// ReportFailedStep has written already. True when the box was shown.
bool TryWarningBox(const char* text);

// One line on stderr naming the step that failed and why.
void ReportFailedStep(const char* step, const char* reason);
