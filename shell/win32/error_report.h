// How the shell tells the player what went wrong: warning boxes.
#pragma once

// ShowWarningBox is declared with the session's needs of the shell.
#include "session/shell_services.h"
