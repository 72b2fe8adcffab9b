// Where the Windows game looks for its settings file when the command line names none; the shell
// opens the file through OpenFileForReading (session/shell_services.h).
#pragma once

#include <string>

// The help's words for the place.
constexpr const char* SettingsPlaceText = "%APPDATA%\\Quenvel2\\settings.ini";

// %APPDATA%\Quenvel2\settings.ini in UTF-8; "" when APPDATA is unset or empty, and the game then
// has no settings file.
std::string DefaultSettingsPath();
