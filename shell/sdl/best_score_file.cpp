// The best score's file on Linux: made whole in a temporary file and renamed over the old one, with
// the folder flushed, under an flock that the copies of the game share.
#include "shell/sdl/best_score_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "shell/sdl/settings_location.h"

namespace {

constexpr char FileName[] = "best-score";
constexpr char LockName[] = "best-score.lock";
// What a replacement names beside the file; a copy killed while it held the lock may leave them.
constexpr char TemporaryPrefix[] = "best-score.new-";
constexpr char StandbyPrefix[] = "best-score.old-";
// The room a made name takes after the folder: a slash, a prefix, two numbers and their dash.
constexpr size_t MadeNameRoom = 64;

// Keeps errno as the failed call left it across the clean-up that follows.
struct SavedError {
    int error = errno;
    ~SavedError() { errno = error; }
};

bool IsFolder(const char* path) {
    struct stat status {};
    return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

// The folder and each one above it that is missing, as mkdir -p makes them. The path is cut at each
// slash in place and mended at once, so that nothing is allocated.
bool MakeFolders(std::string& folder) {
    if (IsFolder(folder.c_str())) {
        return true;
    }
    for (size_t at = 1; at <= folder.size(); ++at) {
        if (at < folder.size() && folder[at] != '/') {
            continue;
        }
        const char kept = folder[at];
        folder[at] = '\0';
        const bool made = mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
        folder[at] = kept;
        if (!made) {
            return false;
        }
    }
    return true;
}

// A name of this process's own beside the file, never made before by it.
void MakeName(BestScoreFile& file, std::string& name, const char* prefix) {
    std::snprintf(name.data(), name.size() + 1, "%s/%s%ld-%u", file.folder.c_str(), prefix,
                  static_cast<long>(getpid()), ++file.namesMade);
}

bool WriteWhole(int descriptor, const char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            errno = written == 0 ? EIO : errno;
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A new file of this process's own beside the file, holding the bytes on the disk; false, with
// errno and no file made, when it cannot. A name that a killed process of the same id left is
// passed over.
bool WriteTemporaryFile(BestScoreFile& file, const char* bytes, size_t size) {
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        MakeName(file, file.temporaryPath, TemporaryPrefix);
        descriptor = open(file.temporaryPath.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (descriptor < 0) {
        return false;
    }
    const bool written = WriteWhole(descriptor, bytes, size) && fsync(descriptor) == 0;
    int error = errno;
    if (close(descriptor) != 0 && written) {
        error = errno;
    } else if (written) {
        return true;
    }
    unlink(file.temporaryPath.c_str());
    errno = error;
    return false;
}

bool FlushFolder(const BestScoreFile& file) {
    const int descriptor = open(file.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool flushed = fsync(descriptor) == 0;
    const SavedError error;
    close(descriptor);
    return flushed;
}

bool IsMadeName(const char* name) {
    return std::strncmp(name, TemporaryPrefix, sizeof TemporaryPrefix - 1) == 0 ||
           std::strncmp(name, StandbyPrefix, sizeof StandbyPrefix - 1) == 0;
}

// Only a copy that holds the lock makes names beside the file, so under the lock any there are
// left by a copy killed on the way, and go. A folder that cannot be listed keeps them: they are
// only in the way of nobody.
void RemoveLeftNames(const BestScoreFile& file) {
    const int folder = open(file.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return;
    }
    alignas(dirent64) char entries[2048];
    ssize_t got = 0;
    while ((got = getdents64(folder, entries, sizeof entries)) > 0) {
        for (ssize_t at = 0; at < got;) {
            const dirent64* entry = reinterpret_cast<const dirent64*>(entries + at);
            if (IsMadeName(entry->d_name)) {
                unlinkat(folder, entry->d_name, 0);
            }
            at += entry->d_reclen;
        }
    }
    close(folder);
}

}  // namespace

BestScoreFile BestScoreFileFor(const char* xdgStateHome, const char* home) {
    return BestScoreFileAt(XdgFilePath(xdgStateHome, home, ".local/state", FileName));
}

BestScoreFile BestScoreFileAt(const std::string& path) {
    BestScoreFile file;
    file.path = path;
    if (path.empty()) {
        return file;
    }
    const size_t slash = path.rfind('/');
    file.folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    file.lockPath = file.folder + "/" + LockName;
    file.temporaryPath.assign(file.folder.size() + MadeNameRoom, '\0');
    file.standbyPath.assign(file.folder.size() + MadeNameRoom, '\0');
    return file;
}

bool ReadBestScoreFile(const BestScoreFile& file, char* bytes, size_t capacity, size_t& size) {
    size = 0;
    const int descriptor = OpenRegularDescriptor(file.path.c_str());
    if (descriptor < 0) {
        return false;
    }
    bool read = true;
    while (size < capacity) {
        const ssize_t got = ::read(descriptor, bytes + size, capacity - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            read = got == 0;
            break;
        }
        size += static_cast<size_t>(got);
    }
    const SavedError error;
    close(descriptor);
    return read;
}

bool LockBestScoreFile(BestScoreFile& file) {
    if (!MakeFolders(file.folder)) {
        return false;
    }
    const int descriptor =
        open(file.lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return false;
    }
    int locked = -1;
    while ((locked = flock(descriptor, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        const SavedError error;
        close(descriptor);
        return false;
    }
    file.lockDescriptor = descriptor;
    RemoveLeftNames(file);
    return true;
}

void UnlockBestScoreFile(BestScoreFile& file) {
    if (file.lockDescriptor >= 0) {
        close(file.lockDescriptor);
        file.lockDescriptor = -1;
    }
}

// The old file stands by as a second link until the folder holding the new one is on the disk, so
// that a failed flush puts it back and the file is as it was; a link at the path is linked itself,
// never followed, and its target is never opened.
bool ReplaceBestScoreFile(BestScoreFile& file, const char* bytes, size_t size) {
    struct stat status {};
    const bool oldFile = lstat(file.path.c_str(), &status) == 0;
    if (!oldFile && errno != ENOENT) {
        return false;
    }
    if (oldFile && S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        return false;
    }
    if (!WriteTemporaryFile(file, bytes, size)) {
        return false;
    }
    if (oldFile) {
        MakeName(file, file.standbyPath, StandbyPrefix);
        if (linkat(AT_FDCWD, file.path.c_str(), AT_FDCWD, file.standbyPath.c_str(), 0) != 0) {
            const SavedError error;
            unlink(file.temporaryPath.c_str());
            return false;
        }
    }
    if (rename(file.temporaryPath.c_str(), file.path.c_str()) != 0) {
        const SavedError error;
        unlink(file.temporaryPath.c_str());
        if (oldFile) {
            unlink(file.standbyPath.c_str());
        }
        return false;
    }
    if (!FlushFolder(file)) {
        const SavedError error;
        if (oldFile) {
            rename(file.standbyPath.c_str(), file.path.c_str());
        } else {
            unlink(file.path.c_str());
        }
        return false;
    }
    if (oldFile) {
        unlink(file.standbyPath.c_str());
    }
    return true;
}
