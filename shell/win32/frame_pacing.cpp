// Frame pacing on Win32 with the performance counter and the message queue's wait.
#include "shell/win32/frame_pacing.h"

#include <windows.h>

#include <cstdint>

#include "session/frame_pacer.h"

namespace {

constexpr int64_t NsPerMs = 1000000;
constexpr UINT TimerResolutionMs = 1;

FramePacer framePacer;

int64_t NowNs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER count;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&count);
    const int64_t seconds = count.QuadPart / frequency.QuadPart;
    const int64_t rest = count.QuadPart % frequency.QuadPart;
    return seconds * 1000000000 + rest * 1000000000 / frequency.QuadPart;
}

// 0 and 1 stand for the hardware's default rate.
int DisplayRefreshHz() {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode) ||
        mode.dmDisplayFrequency <= 1) {
        return 0;
    }
    return static_cast<int>(mode.dmDisplayFrequency);
}

}  // namespace

void StartFramePacing() {
    framePacer = StartFramePacer(DisplayRefreshHz());
    timeBeginPeriod(TimerResolutionMs);
}

void StopFramePacing() {
    timeEndPeriod(TimerResolutionMs);
}

void SwapFrameBuffers(const GameWindow& game) {
    const int64_t start = NowNs();
    SwapBuffers(game.deviceContext);
    NoteSwap(framePacer, NowNs() - start);
}

// The paint message is always pending (its region is never validated), so only the other kinds
// of message end the wait; each one ends it at once.
bool NextFrameIsDue() {
    const int64_t left = TimeToNextFrame(framePacer, NowNs());
    if (left == 0) {
        return true;
    }
    // Rounded up, so that the frame is due when the wait times out.
    const DWORD waitMs = static_cast<DWORD>((left + NsPerMs - 1) / NsPerMs);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, waitMs, QS_ALLINPUT & ~QS_PAINT);
    return false;
}
