// Where the Linux game looks for the player's own files: the settings file when the command line
// names none, and the pads' mappings.
#pragma once

#include <string>

// The help's words for the place.
constexpr const char* SettingsPlaceText =
    "$XDG_CONFIG_HOME/quenvel2/settings.ini, or ~/.config/quenvel2/settings.ini where\n"
    "XDG_CONFIG_HOME is unset or not an absolute path";

constexpr const char* SettingsFileName = "settings.ini";
constexpr const char* PadMappingsFileName = "gamecontrollerdb.txt";

// The player's file of that name in the game's folder under xdgConfigHome when that is an absolute
// path, else under home's .config; "" when neither gives a place. Either may be nullptr, as for an
// unset variable.
std::string PlayerFilePath(const char* xdgConfigHome, const char* home, const char* fileName);
