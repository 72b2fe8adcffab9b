// Where the Linux game looks for the player's own files.
#include "shell/sdl/settings_location.h"

std::string PlayerFilePath(const char* xdgConfigHome, const char* home, const char* fileName) {
    const std::string inGameFolder = std::string("/quenvel2/") + fileName;
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        return xdgConfigHome + inGameFolder;
    }
    if (home != nullptr && home[0] != '\0') {
        return home + ("/.config" + inGameFolder);
    }
    return "";
}
