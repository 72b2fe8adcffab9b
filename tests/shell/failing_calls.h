// System calls of the code under test made to fail on demand: linked with -Wl,--wrap for each call,
// so that the program's calls pass through here and go on to the real ones unless a fault is set.
#pragma once

// The calls that can be made to fail.
enum class Call { Mkdir, Open, Write, Fsync, Close, Flock, Linkat, Rename };

// The next call of that kind fails with error once skip matching calls have gone through; for an
// open, only one whose path ends with pathEnd matches (nullptr: any). One fault at a time.
void FailCall(Call call, int error, int skip = 0, const char* pathEnd = nullptr);
// Whether the fault set last has been met; clears it.
bool FaultWasMet();
// Every write writes at most one byte, after an EINTR that it gives first, as a signal would.
void WriteInDribbles(bool dribble);
