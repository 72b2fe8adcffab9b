// The Linux scratch file of the picture load: a private file in the temporary directory.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "canvas/services.h"

namespace {

bool WriteAll(int descriptor, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

bool WriteScratchFile(const uint8_t* bytes, size_t size, char* path, size_t pathCapacity) {
    const char* directory = std::getenv("TMPDIR");
    if (directory == nullptr || directory[0] == '\0') {
        directory = "/tmp";
    }
    const int length = std::snprintf(path, pathCapacity, "%s/quenvel2-picture-XXXXXX", directory);
    if (length < 0 || static_cast<size_t>(length) >= pathCapacity) {
        return false;
    }
    // A new file of a fresh name, mode 0600: creation fails rather than open an existing file or
    // follow a link standing under that name.
    const int descriptor = mkostemp(path, O_CLOEXEC);
    if (descriptor < 0) {
        std::fprintf(stderr, "quenvel2: creating a scratch file in %s failed: %s\n", directory,
                     std::strerror(errno));
        return false;
    }
    const bool written = WriteAll(descriptor, bytes, size);
    if (close(descriptor) != 0 || !written) {
        std::fprintf(stderr, "quenvel2: writing the scratch file %s failed: %s\n", path,
                     std::strerror(errno));
        unlink(path);
        return false;
    }
    return true;
}

void RemoveScratchFile(const char* path) {
    unlink(path);
}
