// The failing calls' wrappers: each passes on to the real call unless the fault set matches it.
#include "failing_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>

extern "C" {
// With the linker's --wrap for a call such as mkdir, the program's calls to mkdir land in
// __wrap_mkdir and __real_mkdir resolves to the real one. C linkage keeps these names unmangled,
// as the linker matches them by spelling.
int __real_mkdir(const char* path, mode_t mode);
int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int descriptor, const void* bytes, size_t size);
int __real_fsync(int descriptor);
int __real_close(int descriptor);
int __real_flock(int descriptor, int operation);
int __real_linkat(int oldFolder, const char* oldPath, int newFolder, const char* newPath,
                  int flags);
int __real_rename(const char* oldPath, const char* newPath);
}

namespace {

struct Fault {
    bool set = false;
    // Stays true after the fault has fired, until FaultWasMet or a new FailCall resets it.
    bool met = false;
    Call call = Call::Open;
    int error = 0;
    int skip = 0;
    // Kept as a pointer, not a copy, so the string has to outlive the fault.
    const char* pathEnd = nullptr;
};

Fault fault;
bool dribbling = false;
// True when the last dribbled write gave EINTR, so that the next one goes through.
bool interrupted = false;

bool EndsWith(const char* path, const char* end) {
    const size_t pathLength = std::strlen(path);
    const size_t endLength = std::strlen(end);
    // The length check comes first, or a path shorter than the ending would be compared from
    // before its start.
    return pathLength >= endLength && std::strcmp(path + pathLength - endLength, end) == 0;
}

// True, with errno set, when this call is the one to fail.
bool Fails(Call call, const char* path = nullptr) {
    // Wrappers that know only a descriptor pass no path, so a fault with a pathEnd never matches
    // them.
    if (!fault.set || fault.call != call ||
        (fault.pathEnd != nullptr && (path == nullptr || !EndsWith(path, fault.pathEnd)))) {
        return false;
    }
    // Only matching calls use up the skip: with skip 2, two go through and the third fails.
    if (fault.skip > 0) {
        --fault.skip;
        return false;
    }
    // Cleared before failing, so a retry of the same call reaches the real one.
    fault.set = false;
    fault.met = true;
    errno = fault.error;
    return true;
}

}  // namespace

void FailCall(Call call, int error, int skip, const char* pathEnd) {
    fault = Fault{true, false, call, error, skip, pathEnd};
}

bool FaultWasMet() {
    const bool met = fault.met;
    fault = Fault{};
    return met;
}

void WriteInDribbles(bool dribble) {
    dribbling = dribble;
}

extern "C" {

int __wrap_mkdir(const char* path, mode_t mode) {
    return Fails(Call::Mkdir, path) ? -1 : __real_mkdir(path, mode);
}

int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    // The mode argument is there only with O_CREAT; reading it otherwise would be undefined.
    if ((flags & O_CREAT) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    return Fails(Call::Open, path) ? -1 : __real_open(path, flags, mode);
}

ssize_t __wrap_write(int descriptor, const void* bytes, size_t size) {
    // A set fault comes before the dribbling and leaves its alternation as it was.
    if (Fails(Call::Write)) {
        return -1;
    }
    // Three bytes take six calls when the caller retries: EINTR, one byte, and so on. An empty
    // write goes straight through.
    if (dribbling && size > 0) {
        interrupted = !interrupted;
        if (interrupted) {
            errno = EINTR;
            return -1;
        }
        size = 1;
    }
    return __real_write(descriptor, bytes, size);
}

int __wrap_fsync(int descriptor) {
    return Fails(Call::Fsync) ? -1 : __real_fsync(descriptor);
}

// A close that fails has still closed the descriptor, as on Linux.
int __wrap_close(int descriptor) {
    const int closed = __real_close(descriptor);
    return Fails(Call::Close) ? -1 : closed;
}

int __wrap_flock(int descriptor, int operation) {
    return Fails(Call::Flock) ? -1 : __real_flock(descriptor, operation);
}

int __wrap_linkat(int oldFolder, const char* oldPath, int newFolder, const char* newPath,
                  int flags) {
    // Matched by the new name, the one being made, not by the source.
    return Fails(Call::Linkat, newPath)
               ? -1
               : __real_linkat(oldFolder, oldPath, newFolder, newPath, flags);
}

int __wrap_rename(const char* oldPath, const char* newPath) {
    return Fails(Call::Rename, newPath) ? -1 : __real_rename(oldPath, newPath);
}
}
