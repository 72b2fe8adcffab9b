// Frame pacing on Win32 with the performance counter.
#include "shell/win32/frame_pacing.h"

#include <windows.h>

#include "session/frames.h"

namespace {

constexpr UINT TimerResolutionMs = 1;

// 0 and 1 stand for the hardware's default rate, which the pacer takes for 60 Hz like any rate
// outside its sane range.
int DisplayRefreshHz() {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode)) {
        return 0;
    }
    return static_cast<int>(mode.dmDisplayFrequency);
}

}  // namespace

int64_t NowNs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER count;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&count);
    const int64_t seconds = count.QuadPart / frequency.QuadPart;
    const int64_t rest = count.QuadPart % frequency.QuadPart;
    return seconds * 1000000000 + rest * 1000000000 / frequency.QuadPart;
}

void StartFramePacing() {
    StartFrames(DisplayRefreshHz());
    timeBeginPeriod(TimerResolutionMs);
}

void StopFramePacing() {
    timeEndPeriod(TimerResolutionMs);
}

void SwapFrameBuffers(const GameWindow& game) {
    const int64_t start = NowNs();
    SwapBuffers(game.deviceContext);
    FrameSwapped(NowNs() - start);
}
