// The best score's file on Windows: its place in Local AppData, the lock that copies of the game
// share around it, and its replacement whole (session/shell_services.h says what each promises).
#pragma once

#include <cstddef>
#include <string>

// %LOCALAPPDATA%\Quenvel2\best-score.txt in UTF-8; "" when LOCALAPPDATA is unset or empty, and
// the game then keeps no best score on disk.
std::string DefaultBestScorePath();

// Makes the folder of the file at the UTF-8 path where it is missing (one level), then locks
// best-score.lock in it, waiting while another copy of the game holds it. False, with errno, when
// the folder or the lock cannot be had: ENOTDIR when a file stands in the folder's place.
bool LockBestScoreFile(const std::string& utf8Path);
// Lets go of the lock LockBestScoreFile took, if it holds one.
void UnlockBestScoreFile();

// Replaces the file at the UTF-8 path by the bytes, whole or not at all: best-score-PID-N.tmp in
// the same folder (the first N that no file holds), written, flushed and closed, then moved over
// the file, which replaces a link there and never writes its target. While another program holds
// the file the move is tried again for about half a second. False, with errno, on failure (EISDIR
// when the path is a folder): the old file is as it was and the temporary file is deleted.
bool ReplaceBestScoreFile(const std::string& utf8Path, const char* bytes, size_t size);
