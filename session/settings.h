// The player's settings, read from the settings file at start: the keys, how the game takes the
// screen and draws its tiles, and whether it keeps the best score. Whatever the file leaves out or
// gets wrong keeps its default.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "scene/blink.h"
#include "scene/tile_palette.h"
#include "session/key_bindings.h"
#include "session/window_mode.h"

// F11, which like Alt+Enter switches between fullscreen and the window and cannot be bound.
constexpr Key DisplaySwitchKey = static_cast<Key>(KeyF1 + 10);

struct Settings {
    KeyBindings keys;
    // SwitchedFullscreen or DesktopFullscreen: what fullscreen means for this player.
    WindowMode fullscreenMode;
    bool startFullscreen;
    TilePalette tiles;
    BlinkStyle blink;
    // Whether the game keeps the player's best score and shows it after a game.
    bool keepBestScore;
};

// No file: exactly the game without settings.
Settings DefaultSettings();

// One problem of the settings file: the line it is on, from 1, or 0 for the file as a whole, and
// what is wrong, with text of the file quoted, at most 40 bytes of it, its control characters and
// bytes that are not UTF-8 written as \xNN. A problem of the whole file is worded with the file as
// its subject ("cannot be read: ...").
struct SettingsProblem {
    int lineNumber;
    std::string what;
};

// Reads the text of the settings file into settings, which holds the defaults to start from. Each
// problem appends one entry to problems, in the order of the file's lines. What a problem is about
// keeps its default. Of [keys]: the actions that a line names with a key lose their defaults, then
// each line in turn binds its keys that are still free, and an action left with no key gets back
// those of its defaults that are free.
void ReadSettingsText(std::string_view text, Settings& settings,
                      std::vector<SettingsProblem>& problems);

// Reads an open settings file as ReadSettingsText, after its bytes; a file that cannot be read or
// is over 64 KiB is one problem and leaves the defaults. Reads no more than 64 KiB and a byte.
void ReadSettingsFile(std::FILE* file, Settings& settings, std::vector<SettingsProblem>& problems);

// The problem of a settings file that is there but could not be opened: error is the errno value
// of the failed open ("cannot be read: Permission denied"). A file that is not there is no
// problem of the file: the caller decides what that means.
void NoteUnreadableSettingsFile(int error, std::vector<SettingsProblem>& problems);
