// How the shell tells the player what went wrong: warning boxes.
#pragma once

#include <string>
#include <vector>

// ShowWarningBox is declared with the session's needs of the shell.
#include "session/shell_services.h"

// The problems of the settings file, one line each, in one warning box; none, no box.
void ReportSettingsProblems(const std::vector<std::string>& problems);
