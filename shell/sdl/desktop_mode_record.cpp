// The desktop's own mode, shared by every copy of the game on one X display, so that each copy
// gives back the mode the desktop had before any copy switched it.
#include "shell/sdl/desktop_mode_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Two bytes of the record's file are locked, never written: a copy that reads or changes the
// record, or may remove it, holds the guard alone; every copy that holds the record holds a
// shared lock on the member byte, which the last one to go can then take alone. A whole-file
// lock (flock) could not be both: a copy joining would wait for every running copy to end.
constexpr off_t GuardByte = 0;
constexpr off_t MemberByte = 1;

struct HeldRecord {
    int file = -1;
    ScreenSize desktop{};
};

HeldRecord held;

constexpr int LargestModeSide = 1 << 14;
// The last copy may remove the file between another copy's open and its lock; that copy then
// opens the path again.
constexpr int OpenAttempts = 8;

// One file per user (the runtime directory is the user's own) and per X display.
bool RecordPath(std::string* path) {
    const char* directory = std::getenv("XDG_RUNTIME_DIR");
    const char* display = std::getenv("DISPLAY");
    if (directory == nullptr || directory[0] != '/' || display == nullptr) {
        return false;
    }
    std::string name = display;
    for (char& letter : name) {
        if (letter == '/') {
            letter = '_';
        }
    }
    *path = std::string(directory) + "/quenvel2-desktop-mode-" + name;
    return true;
}

// A file of ours only: made by this user, a plain file reached through no link, readable by no
// one else.
bool IsPrivateFile(int file) {
    struct stat status {};
    return fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == getuid() &&
           (status.st_mode & 077) == 0;
}

bool StillAtPath(int file, const std::string& path) {
    struct stat open {};
    struct stat named {};
    return fstat(file, &open) == 0 && lstat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// F_RDLCK (shared) or F_WRLCK (exclusive) to take the byte, F_UNLCK to let it go.
bool LockByte(int file, short type, off_t byte, bool wait) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    int result = 0;
    do {
        result = fcntl(file, wait ? F_SETLKW : F_SETLK, &lock);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// The record's file, created exclusively when there is none, with its guard held.
int OpenGuardedRecord(const std::string& path) {
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        int file = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
        if (file < 0 && errno == EEXIST) {
            file = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        }
        if (file < 0) {
            if (errno == ENOENT) {
                continue;
            }
            return -1;
        }
        if (!IsPrivateFile(file) || !LockByte(file, F_WRLCK, GuardByte, true)) {
            close(file);
            return -1;
        }
        if (StillAtPath(file, path)) {
            return file;
        }
        close(file);
    }
    return -1;
}

bool ReadRecordedMode(int file, ScreenSize* size) {
    char text[32] = {};
    const ssize_t length = pread(file, text, sizeof text - 1, 0);
    if (length <= 0) {
        return false;
    }
    ScreenSize read{};
    if (std::sscanf(text, "%d %d", &read.width, &read.height) != 2 || read.width <= 0 ||
        read.height <= 0 || read.width > LargestModeSide || read.height > LargestModeSide) {
        return false;
    }
    *size = read;
    return true;
}

bool WriteRecordedMode(int file, ScreenSize size) {
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%d %d\n", size.width, size.height);
    return ftruncate(file, 0) == 0 && pwrite(file, text, static_cast<size_t>(length), 0) == length;
}

bool SameSize(ScreenSize left, ScreenSize right) {
    return left.width == right.width && left.height == right.height;
}

}  // namespace

bool JoinDesktopModeRecord(ScreenSize gameMode) {
    std::string path;
    if (!RecordPath(&path)) {
        return false;
    }
    const int file = OpenGuardedRecord(path);
    ScreenSize current{};
    if (file < 0 || !ReadScreenMode(&current)) {
        if (file >= 0) {
            close(file);
        }
        return false;
    }
    // A record left by a copy that was killed outright is trusted only where that copy could
    // have left the display: in the game's mode, with the recorded mode still offered.
    ScreenSize recorded{};
    const bool trusted =
        ReadRecordedMode(file, &recorded) && SameSize(current, gameMode) && ScreenHasMode(recorded);
    if (!trusted) {
        recorded = current;
        if (!WriteRecordedMode(file, recorded)) {
            unlink(path.c_str());
            close(file);
            return false;
        }
    }
    LockByte(file, F_RDLCK, MemberByte, true);
    LockByte(file, F_UNLCK, GuardByte, false);
    held = HeldRecord{file, recorded};
    return true;
}

void LeaveDesktopModeRecord() {
    if (held.file < 0) {
        return;
    }
    LockByte(held.file, F_WRLCK, GuardByte, true);
    ScreenSize current{};
    if (ReadScreenMode(&current) && !SameSize(current, held.desktop)) {
        SetScreenMode(held.desktop);
    }
    // Turning the shared member lock into an exclusive one succeeds only when no other copy
    // holds the record.
    std::string path;
    if (LockByte(held.file, F_WRLCK, MemberByte, false) && RecordPath(&path)) {
        unlink(path.c_str());
    }
    close(held.file);
    held = HeldRecord{};
}
