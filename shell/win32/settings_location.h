// Where the Windows game looks for its settings file, and how it opens it.
#pragma once

#include <cstdio>
#include <string>

// %APPDATA%\Quenvel2\settings.ini in UTF-8; "" when APPDATA is unset or empty, and the game then
// has no settings file.
std::string DefaultSettingsPath();

// Opens the file at the UTF-8 path to read its bytes; nullptr, with errno telling why, when it
// cannot.
std::FILE* OpenFileForReading(const char* utf8Path);
