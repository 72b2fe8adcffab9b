// Where the Linux game looks for the player's own files (the settings file when the command line
// names none, and the pads' mappings), and how it opens them.
#pragma once

#include <cstdio>
#include <string>

// The help's words for the place.
constexpr const char* SettingsPlaceText =
    "$XDG_CONFIG_HOME/quenvel2/settings.ini, or ~/.config/quenvel2/settings.ini where\n"
    "XDG_CONFIG_HOME is unset or not an absolute path";

constexpr const char* SettingsFileName = "settings.ini";
constexpr const char* PadMappingsFileName = "gamecontrollerdb.txt";

// The player's file of that name in the game's folder under xdgHome when that is an absolute path,
// else under home's homeFolder (".config", ".local/state"); "" when neither gives a place. Either
// variable may be nullptr, as for an unset one.
std::string XdgFilePath(const char* xdgHome, const char* home, const char* homeFolder,
                        const char* fileName);
// The player's file of that name in the game's folder under xdgConfigHome or ~/.config.
std::string PlayerFilePath(const char* xdgConfigHome, const char* home, const char* fileName);

// Opens the file at the path to read its bytes, as the session's OpenFileForReading asks: nullptr,
// with errno telling why, when it cannot; EISDIR for a folder, EINVAL for anything else that is no
// regular file, which is never opened in a way that could wait.
std::FILE* OpenRegularFile(const char* path);
// The same opening as a descriptor to read with, or -1 with errno.
int OpenRegularDescriptor(const char* path);
