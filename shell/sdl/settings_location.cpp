// Where the Linux game looks for the player's own files, and how it opens a file to read it.
#include "shell/sdl/settings_location.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

std::string PlayerFilePath(const char* xdgConfigHome, const char* home, const char* fileName) {
    const std::string inGameFolder = std::string("/quenvel2/") + fileName;
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        return xdgConfigHome + inGameFolder;
    }
    if (home != nullptr && home[0] != '\0') {
        return home + ("/.config" + inGameFolder);
    }
    return "";
}

// Fault mended: see docs/behaviour.md, "A FIFO in a file's place does not hold the start".
// Opening a FIFO waits for a writer, and reading a device or a socket may wait for ever, so the
// file is opened without waiting and taken only when it is a regular file; once it is, reads wait
// as usual. A folder says so (EISDIR), anything else that is no file is an invalid argument.
std::FILE* OpenRegularFile(const char* path) {
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat status {};
    int error = 0;
    if (fstat(descriptor, &status) != 0) {
        error = errno;
    } else if (S_ISDIR(status.st_mode)) {
        error = EISDIR;
    } else if (!S_ISREG(status.st_mode)) {
        error = EINVAL;
    } else if (fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        error = errno;
    }
    std::FILE* file = error == 0 ? fdopen(descriptor, "rb") : nullptr;
    if (file == nullptr) {
        error = error != 0 ? error : errno;
        close(descriptor);
        errno = error;
    }
    return file;
}
