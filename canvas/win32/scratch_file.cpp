// The Windows scratch file of the picture load: a private file in the user's temporary folder.
#include <windows.h>

#include <cstdio>

#include "canvas/services.h"

namespace {

// Scratch names tried before giving up when every one of them already exists.
constexpr int ScratchNameAttempts = 100;
// Counts the scratch files of this process, so that two loads in one tick get distinct names.
unsigned int scratchSequence = 0;

// CREATE_NEW never opens an existing name, so neither a planted file nor a link is followed.
HANDLE CreateFreshScratchFile(char* path, size_t pathCapacity) {
    char directory[MAX_PATH + 1];
    const DWORD length = GetTempPathA(sizeof(directory), directory);
    if (length == 0 || length >= sizeof(directory)) {
        return INVALID_HANDLE_VALUE;
    }
    for (int attempt = 0; attempt < ScratchNameAttempts; ++attempt) {
        const int written =
            std::snprintf(path, pathCapacity, "%squenvel2-%lu-%lu-%u.tmp", directory,
                          GetCurrentProcessId(), GetTickCount(), ++scratchSequence);
        if (written < 0 || static_cast<size_t>(written) >= pathCapacity || written >= MAX_PATH) {
            return INVALID_HANDLE_VALUE;
        }
        HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool WriteScratchFile(const uint8_t* bytes, size_t size, char* path, size_t pathCapacity) {
    HANDLE file = CreateFreshScratchFile(path, pathCapacity);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool written = true;
    while (written && size > 0) {
        const DWORD chunk = size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
        DWORD done = 0;
        written = WriteFile(file, bytes, chunk, &done, nullptr) && done == chunk;
        bytes += chunk;
        size -= chunk;
    }
    written = CloseHandle(file) && written;
    if (!written) {
        DeleteFileA(path);
    }
    return written;
}

void RemoveScratchFile(const char* path) {
    DeleteFileA(path);
}
