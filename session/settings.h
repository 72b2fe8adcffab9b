// The player's settings, read from the settings file at start: the keys and how the game takes the
// screen. Whatever the file leaves out or gets wrong keeps its default.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "session/key_bindings.h"
#include "session/window_mode.h"

struct Settings {
    KeyBindings keys;
    // SwitchedFullscreen or DesktopFullscreen: what fullscreen means for this player.
    WindowMode fullscreenMode;
    bool startFullscreen;
};

// No file: exactly the game without settings.
Settings DefaultSettings();

// Reads the text of the settings file named fileName (as it is shown in messages) into settings,
// which holds the defaults to start from. Each problem appends one line to problems, naming the
// file, the line number where there is one, and what is wrong.
void ReadSettingsText(std::string_view text, std::string_view fileName, Settings& settings,
                      std::vector<std::string>& problems);

// Reads an open settings file as ReadSettingsText, after its bytes; a file that cannot be read or
// is too large to be a settings file is one problem and leaves the defaults.
void ReadSettingsFile(std::FILE* file, std::string_view fileName, Settings& settings,
                      std::vector<std::string>& problems);
