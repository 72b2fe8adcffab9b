// How the shell tells the player what went wrong: warning boxes.
#pragma once

// ShowWarningBox and ReportSettingsProblems are declared with the session's needs of the shell.
#include "session/shell_services.h"
