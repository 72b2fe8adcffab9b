// Windows' error codes in errno values, for the problem lines of the player's files.
#include "shell/win32/system_errors.h"

#include <windows.h>

#include <cerrno>

namespace {

struct ErrorPair {
    DWORD system;
    int errnoValue;
};

// A name Windows cannot take is told as missing, not as EINVAL, which the session words as "not a
// regular file".
constexpr ErrorPair ErrorPairs[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_DRIVE, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_BAD_NET_NAME, ENOENT},
    {ERROR_INVALID_NAME, ENOENT},
    {ERROR_BAD_PATHNAME, ENOENT},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_SHARING_VIOLATION, EACCES},
    {ERROR_LOCK_VIOLATION, EACCES},
    {ERROR_NETWORK_ACCESS_DENIED, EACCES},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {ERROR_DIRECTORY, ENOTDIR},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
    {ERROR_OUTOFMEMORY, ENOMEM},
};

}  // namespace

int ErrnoFromSystemError(unsigned long error) {
    for (const ErrorPair& pair : ErrorPairs) {
        if (pair.system == error) {
            return pair.errnoValue;
        }
    }
    return EIO;
}
