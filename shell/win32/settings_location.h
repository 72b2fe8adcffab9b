// Where the Windows game looks for its settings file when the command line names none, and how it
// opens the file a player names.
#pragma once

#include <cstdio>
#include <string>

// The help's words for the place.
constexpr const char* SettingsPlaceText = "%APPDATA%\\Quenvel2\\settings.ini";

// %APPDATA%\Quenvel2\settings.ini in UTF-8; "" when APPDATA is unset or empty, and the game then
// has no settings file.
std::string DefaultSettingsPath();

// Opens the file at the UTF-8 path to read its bytes, as the session's OpenFileForReading asks:
// nullptr, with errno telling why, when it cannot; EINVAL for anything but a file on a disk.
std::FILE* OpenDiskFile(const char* utf8Path);
