// Where the Linux game looks for the player's own files, and how it opens a file to read it.
#include "shell/sdl/settings_location.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

std::string XdgFilePath(const char* xdgHome, const char* home, const char* homeFolder,
                        const char* fileName) {
    std::string path;
    if (xdgHome != nullptr && xdgHome[0] == '/') {
        path = xdgHome;
    } else if (home != nullptr && home[0] != '\0') {
        path.append(home).append("/").append(homeFolder);
    } else {
        return path;
    }
    return path.append("/quenvel2/").append(fileName);
}

std::string PlayerFilePath(const char* xdgConfigHome, const char* home, const char* fileName) {
    return XdgFilePath(xdgConfigHome, home, ".config", fileName);
}

// Fault mended: see docs/behaviour.md, "A FIFO in a file's place does not hold the start".
// Opening a FIFO waits for a writer, and reading a device or a socket may wait for ever, so the
// file is opened without waiting and taken only when it is a regular file; once it is, reads wait
// as usual. A folder says so (EISDIR), anything else that is no file is an invalid argument.
int OpenRegularDescriptor(const char* path) {
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        return -1;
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
    if (error != 0) {
        close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
}

std::FILE* OpenRegularFile(const char* path) {
    const int descriptor = OpenRegularDescriptor(path);
    if (descriptor < 0) {
        return nullptr;
    }
    std::FILE* file = fdopen(descriptor, "rb");
    if (file == nullptr) {
        const int error = errno;
        close(descriptor);
        errno = error;
    }
    return file;
}
