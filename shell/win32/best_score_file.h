// The best score's file on Windows: its place in Local AppData, read without waiting, the lock that
// copies of the game share around it, and its replacement whole (session/shell_services.h says what
// each promises).
#pragma once

#include <cstddef>
#include <string>

// The file's names, made once, so that a game's end, which reads, locks and replaces it inside a
// frame, allocates nothing.
struct BestScoreFile {
    // The file's path in UTF-8, as the problem lines name it; "" for no file.
    std::string place;
    std::wstring path;
    std::wstring folder;
    // best-score.lock beside the file.
    std::wstring lockPath;
    // best-score-PID-NN.tmp beside the file, NN written in place for each try.
    std::wstring tempPath;
    // The lock's handle while LockBestScoreFile holds it.
    void* heldLock;
};

// %LOCALAPPDATA%\Quenvel2\best-score.txt in UTF-8; "" when LOCALAPPDATA is unset or empty, and
// the game then keeps no best score on disk.
std::string DefaultBestScorePath();

// The names of the file at the UTF-8 path.
BestScoreFile BestScoreFileAt(const std::string& utf8Path);

// Reads at most capacity bytes of the file into bytes: true with size the bytes read; false, with
// errno: ENOENT when there is none, EISDIR for a folder, EINVAL for anything but a file on a disk
// (a pipe or a device, which is opened at once but never read), or why it could not be read.
bool ReadBestScoreFile(const BestScoreFile& file, char* bytes, size_t capacity, size_t& size);

// Makes the file's folder where it is missing (one level), then locks best-score.lock in it,
// waiting while another copy of the game holds it. False, with errno, when the folder or the lock
// cannot be had: ENOTDIR when a file stands in the folder's place.
bool LockBestScoreFile(BestScoreFile& file);
// Lets go of the lock LockBestScoreFile took, if it holds one.
void UnlockBestScoreFile(BestScoreFile& file);

// Replaces the file by the bytes, whole or not at all: a temporary file in the same folder (the
// first name that nothing holds), written, flushed and closed, then moved over the file, which
// replaces a link there and never writes its target. While another program holds the file the
// move is tried again for about half a second. False, with errno, on failure (EISDIR when the path
// is a folder): the old file is as it was and the temporary file is deleted.
bool ReplaceBestScoreFile(BestScoreFile& file, const char* bytes, size_t size);
