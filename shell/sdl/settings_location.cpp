// Where the Linux game looks for its settings file when the command line names none.
#include "shell/sdl/settings_location.h"

namespace {

constexpr const char* SettingsFileInConfig = "/quenvel2/settings.ini";

}  // namespace

std::string DefaultSettingsPath(const char* xdgConfigHome, const char* home) {
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        return std::string(xdgConfigHome) + SettingsFileInConfig;
    }
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.config" + SettingsFileInConfig;
    }
    return "";
}
