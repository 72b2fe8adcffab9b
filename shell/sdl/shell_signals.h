// The signals the game answers: SIGUSR1 asks for the other display mode, and SIGINT, SIGTERM and
// SIGHUP end the run. The handlers only record what arrived and wake the message loop, which acts
// on it.
#pragma once

void InstallSignalHandlers();

// Once SDL's events run: every signal the handlers record also ends the message loop's wait for
// events at once, by an event that a watching thread pushes.
void StartSignalWakeups();
// Ends that thread and waits for it, before SDL_Quit; signals are still recorded after it.
void StopSignalWakeups();

// While a window is held, a terminating signal is left to the loop, so that the desktop's mode and
// cursor are given back first; otherwise it takes its default action at once.
void SetWindowHeld(bool held);

// True once for every SIGUSR1 since the last call (several that arrive together count once).
bool TakeToggleRequest();

// The terminating signal that arrived while a window was held, or 0.
int PendingTermination();

// Ends the process by the signal's default action, as if no handler had caught it.
[[noreturn]] void EndBySignal(int signalNumber);
