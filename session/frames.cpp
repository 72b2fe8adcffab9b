// The frames of a pass over the frame pacer.
#include "session/frames.h"

#include "game/rules.h"
#include "scene/renderer.h"
#include "session/frame_pacer.h"

namespace {

constexpr int64_t NsPerMs = 1000000;

FramePacer framePacer;

}  // namespace

void StartFrames(int refreshHz) {
    framePacer = StartFramePacer(refreshHz);
}

int FrameWaitMs(bool windowVisible, int64_t nowNs) {
    if (!windowVisible) {
        return WaitForEvent;
    }
    const int64_t left = TimeToNextFrame(framePacer, nowNs);
    return static_cast<int>((left + NsPerMs - 1) / NsPerMs);
}

void DrawFrame(TickMs now) {
    UpdateGame(now);
    DrawScene(now);
}

void FrameSwapped(int64_t swapNs) {
    NoteSwap(framePacer, swapNs);
}
