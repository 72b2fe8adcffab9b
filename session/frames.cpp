// The frames of a pass over the frame pacer and the picture's own changes.
#include "session/frames.h"

#include <algorithm>
#include <climits>

#include "game/rules.h"
#include "scene/renderer.h"
#include "session/frame_pacer.h"
#include "session/picture_changes.h"

namespace {

constexpr int FramesForAChangedWindow = 2;

FramePacer framePacer;
// Frames to draw whatever the picture: 1 after a key, more after a window change.
int framesWanted;
// The tick of the last frame drawn, and how long its picture holds with no key touched.
TickMs drawnAt;
uint32_t pictureHoldsMs = NoChangeDue;

}  // namespace

void StartFrames(int refreshHz) {
    framePacer = StartFramePacer(refreshHz);
    framesWanted = 0;
    WindowChanged();
}

void WantFrame() {
    framesWanted = std::max(framesWanted, 1);
}

void WindowChanged() {
    framesWanted = FramesForAChangedWindow;
}

int FrameWaitMs(bool windowVisible, TickMs now, int64_t nowNs) {
    if (!windowVisible) {
        return WaitForEvent;
    }
    if (framesWanted == 0 && !framePacer.unpaced) {
        if (pictureHoldsMs == NoChangeDue) {
            return WaitForEvent;
        }
        const uint32_t shownMs = now - drawnAt;
        if (shownMs < pictureHoldsMs) {
            const uint32_t ms = pictureHoldsMs - shownMs;
            return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
        }
    }
    framesWanted = std::max(framesWanted, 1);
    return WaitMsFor(TimeToNextFrame(framePacer, nowNs));
}

void DrawFrame(TickMs now) {
    framesWanted = std::max(framesWanted - 1, 0);
    UpdateGame(now);
    DrawScene(now);
    drawnAt = now;
    pictureHoldsMs = MsToNextChange(now);
}

void FrameSwapped(int64_t swapNs) {
    NoteSwap(framePacer, swapNs);
}
