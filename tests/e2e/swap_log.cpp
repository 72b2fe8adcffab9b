// A library preloaded into the Linux game that logs each of its buffer swaps: after every
// SDL_GL_SwapWindow it appends one line, the CLOCK_MONOTONIC milliseconds of the swap, to the file
// that QUENVEL2_SWAP_LOG names. The tests count the lines and read the times of the last ones.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

struct SDL_Window;

namespace {

using SwapFunction = void (*)(SDL_Window*);

// -1 until the log is opened at the first swap; stays -1 when it cannot be.
int OpenLog() {
    const char* path = std::getenv("QUENVEL2_SWAP_LOG");
    if (path == nullptr) {
        return -1;
    }
    return open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

void LogSwap() {
    static const int logFile = OpenLog();
    if (logFile < 0) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length =
        std::snprintf(line, sizeof line, "%lld\n",
                      static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
    // One write of a whole line to a file opened for appending: a reader sees whole lines only.
    [[maybe_unused]] const ssize_t written = write(logFile, line, static_cast<size_t>(length));
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    LogSwap();
}
