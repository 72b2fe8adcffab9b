// The signals the game answers: SIGUSR1 asks for the other display mode, and SIGINT, SIGTERM and
// SIGHUP end the run. The handlers only record what arrived; the message loop acts on it.
#include "shell/sdl/shell_signals.h"

#include <signal.h>

#include <atomic>
#include <cstdlib>

namespace {

// Lock-free atomics are safe to touch from a signal handler.
std::atomic<int> toggleRequested{0};
std::atomic<int> terminationSignal{0};
std::atomic<int> windowHeld{0};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int TerminatingSignals[] = {SIGINT, SIGTERM, SIGHUP};

void OnToggleSignal(int) {
    toggleRequested.store(1);
}

void OnTerminatingSignal(int signalNumber) {
    if (windowHeld.load() == 0) {
        signal(signalNumber, SIG_DFL);
        raise(signalNumber);
        return;
    }
    terminationSignal.store(signalNumber);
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
