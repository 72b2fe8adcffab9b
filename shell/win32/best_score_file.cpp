// The best score's file on Windows, kept whole: a lock file beside it and a temporary file moved
// over it.
#include "shell/win32/best_score_file.h"

#include <windows.h>

#include <cerrno>

#include "shell/win32/environment_folder.h"
#include "shell/win32/system_errors.h"
#include "shell/win32/wide_text.h"

namespace {

constexpr const char* BestScoreFileInLocalAppData = "\\Quenvel2\\best-score.txt";
constexpr const wchar_t* LockFileName = L"best-score.lock";
// A stale temporary file of an ended copy with the same process id takes a name; a hundred of
// them means something else is wrong.
constexpr int TempNameTries = 100;
// A virus scanner, an indexer or a backup program opens a new file for a moment; ten tries 50 ms
// apart wait for it without holding the game-over screen long.
constexpr int MoveTries = 10;
constexpr DWORD MoveRetryMs = 50;

HANDLE heldLock = INVALID_HANDLE_VALUE;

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
HANDLE CreateTempFile(const std::wstring& folder, std::wstring& tempPath) {
    const std::wstring stem =
        folder + L"\\best-score-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    for (int attempt = 0; attempt < TempNameTries; ++attempt) {
        tempPath = stem + std::to_wstring(attempt) + L".tmp";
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

bool LockBestScoreFile(const std::string& utf8Path) {
    const std::wstring folder = FolderOf(WideFromUtf8(utf8Path));
    if (!MakeFolder(folder)) {
        return false;
    }
    const HANDLE lock =
        CreateFileW((folder + L"\\" + LockFileName).c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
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
    heldLock = lock;
    return true;
}

void UnlockBestScoreFile() {
    if (heldLock == INVALID_HANDLE_VALUE) {
        return;
    }
    OVERLAPPED start{};
    UnlockFileEx(heldLock, 0, 1, 0, &start);
    CloseHandle(heldLock);
    heldLock = INVALID_HANDLE_VALUE;
}

bool ReplaceBestScoreFile(const std::string& utf8Path, const char* bytes, size_t size) {
    const std::wstring path = WideFromUtf8(utf8Path);
    std::wstring tempPath;
    const HANDLE temp = CreateTempFile(FolderOf(path), tempPath);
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
        failure = MoveOver(tempPath, path);
    }
    if (failure == 0) {
        return true;
    }
    DeleteFileW(tempPath.c_str());
    errno = failure;
    return false;
}
