// The page's text beside the game: the stored settings text, the lines of its problems and the
// warnings that a desktop shows in a box.
#pragma once

#include <string>

// The localStorage item that holds the settings text, which the page's settings panel writes.
constexpr const char* StoredSettingsItem = "quenvel2:settings.ini";

// The stored settings text; "" when there is none or the page may not read its storage.
std::string ReadStoredSettings();

// Shows the text in the page's settings problems element, its lines one below the other.
void ShowSettingsProblems(const std::string& lines);

// Shows the text in the page's warning element; a second warning joins the first.
void ShowPageWarning(const char* text);
