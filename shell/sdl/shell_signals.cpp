// The signals the game answers: SIGUSR1 asks for the other display mode, and SIGINT, SIGTERM and
// SIGHUP end the run. The handlers only record what arrived; the message loop acts on it.
#include "shell/sdl/shell_signals.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <thread>

namespace {

// Lock-free atomics are safe to touch from a signal handler.
std::atomic<int> toggleRequested{0};
std::atomic<int> terminationSignal{0};
std::atomic<int> windowHeld{0};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int TerminatingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handlers write a byte here; the watching thread reads it and pushes an event, since neither
// SDL's calls nor its wait may be touched from a signal handler. -1 until made. The pipe stays
// open for the whole run, so that a handler never writes to a descriptor closed or reused.
int wakeupPipe[2] = {-1, -1};

// Fault mended: see docs/behaviour.md, "The signal watcher ends before SDL does".
// The watcher is stopped and joined before SDL's events end, so that a signal arriving while
// the game ends never pushes an event into a queue SDL_Quit is tearing down.
std::thread watcher;
std::atomic<bool> watcherStopping{false};

void WakeLoop() {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wakeup; a failed write loses nothing.
    [[maybe_unused]] const ssize_t written = write(wakeupPipe[1], &byte, 1);
    errno = savedErrno;
}

void WatchWakeups() {
    char bytes[64];
    for (;;) {
        const ssize_t got = read(wakeupPipe[0], bytes, sizeof bytes);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0 || watcherStopping.load()) {
            return;
        }
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    }
}

void OnToggleSignal(int) {
    toggleRequested.store(1);
    WakeLoop();
}

void OnTerminatingSignal(int signalNumber) {
    if (windowHeld.load() == 0) {
        signal(signalNumber, SIG_DFL);
        raise(signalNumber);
        return;
    }
    terminationSignal.store(signalNumber);
    WakeLoop();
}

void Install(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void InstallSignalHandlers() {
    Install(SIGUSR1, OnToggleSignal);
    for (const int signalNumber : TerminatingSignals) {
        Install(signalNumber, OnTerminatingSignal);
    }
}

void StartSignalWakeups() {
    if (pipe2(wakeupPipe, O_CLOEXEC) != 0) {
        return;
    }
    fcntl(wakeupPipe[1], F_SETFL, O_NONBLOCK);
    watcher = std::thread(WatchWakeups);
}

void StopSignalWakeups() {
    if (!watcher.joinable()) {
        return;
    }
    watcherStopping.store(true);
    WakeLoop();
    watcher.join();
}

void SetWindowHeld(bool held) {
    windowHeld.store(held ? 1 : 0);
}

bool TakeToggleRequest() {
    return toggleRequested.exchange(0) != 0;
}

int PendingTermination() {
    return terminationSignal.load();
}

void EndBySignal(int signalNumber) {
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
    std::abort();
}
