// The settings file of the page: the settings panel's text, stored in the page's localStorage and
// read by the game as this file.
#pragma once

constexpr const char* SettingsFileName = "settings.ini";
