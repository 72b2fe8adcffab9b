// Where the Linux game looks for its settings file when the command line names none.
#pragma once

#include <string>

// The help's words for the place.
constexpr const char* SettingsPlaceText =
    "$XDG_CONFIG_HOME/quenvel2/settings.ini, or ~/.config/quenvel2/settings.ini where\n"
    "XDG_CONFIG_HOME is unset or not an absolute path";

// The settings file under xdgConfigHome when that is an absolute path, else under home's .config;
// "" when neither gives a place. Either may be nullptr, as for an unset variable.
std::string DefaultSettingsPath(const char* xdgConfigHome, const char* home);
