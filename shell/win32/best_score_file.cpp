// The best score's file on Windows, kept whole: a lock file beside it and a temporary file moved
// over it. Past BestScoreFileAt nothing here allocates.
#include "shell/win32/best_score_file.h"

#include <windows.h>

#include <cerrno>
#include <cwchar>

#include "shell/win32/environment_folder.h"
#include "shell/win32/system_errors.h"
#include "shell/win32/wide_text.h"

namespace {

constexpr const char* BestScoreFileInLocalAppData = "\\Quenvel2\\best-score.txt";
constexpr const wchar_t* LockFileName = L"best-score.lock";
// A stale temporary file of an ended copy with the same process id takes a name; a hundred of
// them, the two digits' worth, means something else is wrong.
constexpr int TempNameTries = 100;
constexpr const wchar_t* TempNameEnd = L"00.tmp";
// A virus scanner, an indexer or a backup program opens a new file for a moment; ten tries 50 ms
// apart wait for it without holding the game-over screen long.
constexpr int MoveTries = 10;
constexpr DWORD MoveRetryMs = 50;

// A game with no place for the file touches no other: the calls fail as for a missing file.
bool HasPlace(const BestScoreFile& file) {
    if (file.path.empty()) {
        errno = ENOENT;
        return false;
    }
    return true;
}

std::wstring FolderOf(const std::wstring& path) {
    const size_t end = path.find_last_of(L"\\/");
    return end == std::wstring::npos ? L"." : path.substr(0, end);
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool MakeFolder(const std::wstring& folder) {
    if (CreateDirectoryW(folder.c_str(), nullptr)) {
        return true;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_ALREADY_EXISTS) {
        errno = ErrnoFromSystemError(error);
        return false;
    }
    if (!IsFolder(folder)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

// CREATE_NEW takes only a name that nothing holds, a link included, so the file written is always
// a new one of the game's own. The handle is invalid, with the last error set, when none could be
// had.
HANDLE CreateTempFile(std::wstring& tempPath) {
    const size_t digits = tempPath.size() - std::wcslen(TempNameEnd);
    for (int attempt = 0; attempt < TempNameTries; ++attempt) {
        tempPath[digits] = static_cast<wchar_t>(L'0' + attempt / 10);
        tempPath[digits + 1] = static_cast<wchar_t>(L'0' + attempt % 10);
        const HANDLE file = CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD error = GetLastError();
        if (file != INVALID_HANDLE_VALUE ||
            (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, const char* bytes, size_t size) {
    while (size > 0) {
        const DWORD chunk = size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file, bytes, chunk, &written, nullptr)) {
            return false;
        }
        bytes += written;
        size -= written;
    }
    return true;
}

bool IsHeldByAnother(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
           error == ERROR_LOCK_VIOLATION;
}

// 0 once the temporary file replaces the file, or the errno value of why it could not.
int MoveOver(const std::wstring& tempPath, const std::wstring& path) {
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(tempPath.c_str(), path.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return 0;
        }
        const DWORD error = GetLastError();
        // A folder at the path is refused as a held file is, and never lets go.
        if (error == ERROR_ACCESS_DENIED && IsFolder(path)) {
            return EISDIR;
        }
        if (attempt == MoveTries || !IsHeldByAnother(error)) {
            return ErrnoFromSystemError(error);
        }
        Sleep(MoveRetryMs);
    }
}

}  // namespace

std::string DefaultBestScorePath() {
    const std::string localAppData = EnvironmentFolder(L"LOCALAPPDATA");
    return localAppData.empty() ? "" : localAppData + BestScoreFileInLocalAppData;
}

BestScoreFile BestScoreFileAt(const std::string& utf8Path) {
    if (utf8Path.empty()) {
        return BestScoreFile{};
    }
    BestScoreFile file{.place = utf8Path,
                       .path = WideFromUtf8(utf8Path),
                       .folder = {},
                       .lockPath = {},
                       .tempPath = {},
                       .heldLock = nullptr};
    file.folder = FolderOf(file.path);
    file.lockPath = file.folder + L"\\" + LockFileName;
    file.tempPath = file.folder + L"\\best-score-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                    TempNameEnd;
    return file;
}

// Shared for deleting too, so that a copy reading the file never holds another's move.
bool ReadBestScoreFile(const BestScoreFile& file, char* bytes, size_t capacity, size_t& size) {
    if (!HasPlace(file)) {
        return false;
    }
    const HANDLE handle = CreateFileW(file.path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        errno = error == ERROR_ACCESS_DENIED && IsFolder(file.path) ? EISDIR
                                                                    : ErrnoFromSystemError(error);
        return false;
    }
    // Fault mended: see docs/behaviour.md, "A FIFO in a file's place does not hold the start".
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        errno = EINVAL;
        return false;
    }
    size = 0;
    while (size < capacity) {
        const DWORD chunk =
            capacity - size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(capacity - size);
        DWORD read = 0;
        if (!ReadFile(handle, bytes + size, chunk, &read, nullptr)) {
            const DWORD error = GetLastError();
            CloseHandle(handle);
            errno = ErrnoFromSystemError(error);
            return false;
        }
        if (read == 0) {
            break;
        }
        size += read;
    }
    CloseHandle(handle);
    return true;
}

bool LockBestScoreFile(BestScoreFile& file) {
    if (!HasPlace(file) || !MakeFolder(file.folder)) {
        return false;
    }
    const HANDLE lock = CreateFileW(file.lockPath.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (lock == INVALID_HANDLE_VALUE) {
        errno = ErrnoFromSystemError(GetLastError());
        return false;
    }
    // Its first byte, which need not exist: a lock of a range past the end is a lock all the same.
    OVERLAPPED start{};
    if (!LockFileEx(lock, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &start)) {
        const DWORD error = GetLastError();
        CloseHandle(lock);
        errno = ErrnoFromSystemError(error);
        return false;
    }
    file.heldLock = lock;
    return true;
}

void UnlockBestScoreFile(BestScoreFile& file) {
    if (file.heldLock == nullptr) {
        return;
    }
    OVERLAPPED start{};
    UnlockFileEx(file.heldLock, 0, 1, 0, &start);
    CloseHandle(file.heldLock);
    file.heldLock = nullptr;
}

bool ReplaceBestScoreFile(BestScoreFile& file, const char* bytes, size_t size) {
    if (!HasPlace(file)) {
        return false;
    }
    const HANDLE temp = CreateTempFile(file.tempPath);
    if (temp == INVALID_HANDLE_VALUE) {
        errno = ErrnoFromSystemError(GetLastError());
        return false;
    }
    int failure = 0;
    if (!WriteAll(temp, bytes, size) || !FlushFileBuffers(temp)) {
        failure = ErrnoFromSystemError(GetLastError());
    }
    CloseHandle(temp);
    if (failure == 0) {
        failure = MoveOver(file.tempPath, file.path);
    }
    if (failure == 0) {
        return true;
    }
    DeleteFileW(file.tempPath.c_str());
    errno = failure;
    return false;
}
