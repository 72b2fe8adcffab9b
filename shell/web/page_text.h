// The page's text beside the game: the stored items the game reads and writes as files (the
// settings text, the best score), the lines of the settings' problems and the warnings that a
// desktop shows in a box.
#pragma once

#include <cstddef>
#include <string>

// The localStorage item that holds the settings text, which the page's settings panel writes.
constexpr const char* StoredSettingsItem = "quenvel2:settings.ini";
// The localStorage item that holds the best score, which only the game writes; the best score's
// problem lines name it by this key.
constexpr const char* StoredBestScoreItem = "quenvel2:best-score";

// The stored item's text; "" when there is none or the page may not read its storage.
std::string ReadStoredItem(const char* item);

// Stores the bytes as the item, replacing it whole. False, with errno, when the storage refuses
// them, and the item is then as it was: ENOSPC when it is full, EACCES when the page may not use
// it.
bool StoreItem(const char* item, const char* bytes, size_t size);

// Shows the text in the page's settings problems element, its lines one below the other.
void ShowSettingsProblems(const std::string& lines);

// Shows the text in the page's warning element; a second warning joins the first.
void ShowPageWarning(const char* text);
