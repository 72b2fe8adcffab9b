// The best score's file on Linux: its place in the player's state folder, the lock that copies of
// the game share beside it, and its replacement whole or not at all (session/shell_services.h).
#pragma once

#include <cstddef>
#include <string>

// The file, its folder and the names beside it, made once when the run starts to keep a best score,
// so that a game's end, which reads, locks and replaces it, allocates nothing.
struct BestScoreFile {
    // "" when there is no place for it.
    std::string path;
    std::string folder;
    std::string lockPath;
    // Room for the names beside the file that a replacement makes: the new bytes' temporary file,
    // and a second link to the old file that stands by until the new one is safely in place.
    std::string temporaryPath;
    std::string standbyPath;
    int lockDescriptor = -1;
    // Names made by this process so far, each unique with its process id.
    unsigned namesMade = 0;
};

// $XDG_STATE_HOME/quenvel2/best-score when xdgStateHome is an absolute path, else
// ~/.local/state/quenvel2/best-score; no place ("") when home is unset or empty too.
BestScoreFile BestScoreFileFor(const char* xdgStateHome, const char* home);
// The file at path, whose folder is the part before its last slash.
BestScoreFile BestScoreFileAt(const std::string& path);

// Reads at most capacity bytes of the file, never waiting on what is no regular file: false, with
// errno, as session/shell_services.h's ReadBestScore says.
bool ReadBestScoreFile(const BestScoreFile& file, char* bytes, size_t capacity, size_t& size);
// Makes the folder and those above it that are missing (mode 0700), then holds an exclusive flock
// on the lock file beside the file, waiting for another copy's; then removes what copies killed
// while they held it left of their names. False, with errno, when the folder or the lock cannot
// be had.
bool LockBestScoreFile(BestScoreFile& file);
void UnlockBestScoreFile(BestScoreFile& file);
// Writes the bytes to a new temporary file beside the file and moves it over the file, the old
// file standing by until the folder is flushed: false, with errno, and the folder as it was when
// any step fails.
bool ReplaceBestScoreFile(BestScoreFile& file, const char* bytes, size_t size);
