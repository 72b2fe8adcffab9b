// The folders Windows names in the environment for a player's files: APPDATA for the settings,
// LOCALAPPDATA for the best score.
#pragma once

#include <string>

// The variable's value in UTF-8; "" when it is unset or empty, and the game then has no such
// folder.
std::string EnvironmentFolder(const wchar_t* variable);
