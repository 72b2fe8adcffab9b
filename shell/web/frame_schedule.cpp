// The frames of the page from the session's frame decision.
#include "shell/web/frame_schedule.h"

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include "session/frames.h"
#include "session/shell_services.h"

namespace {

constexpr double NsPerMs = 1e6;

bool pageVisible = true;
// An animation frame asked of the browser and not drawn yet, and when it was asked.
bool animationFrameAsked;
int64_t askedAtNs;
// The timer of a frame due later; 0 when none runs.
long frameTimer;

// The browser shows the frame drawn in an animation frame at the display's next refresh, so the
// wait from asking to drawing is the wait that a blocking buffer swap has on the desktop: the
// session's pacer reads it so and leaves the pacing to the display.
EM_BOOL DrawAnimationFrame(double, void*) {
    animationFrameAsked = false;
    DrawFrame(ReadTick());
    FrameSwapped(NowNs() - askedAtNs);
    ScheduleFrames();
    return EM_FALSE;
}

void FrameTimerRan(void*) {
    frameTimer = 0;
    ScheduleFrames();
}

}  // namespace

int64_t NowNs() {
    return static_cast<int64_t>(emscripten_get_now() * NsPerMs);
}

void StartFrameSchedule() {
    StartFrames(0);
    ScheduleFrames();
}

void SetPageVisible(bool visible) {
    pageVisible = visible;
    if (visible) {
        WindowChanged();
    }
    ScheduleFrames();
}

void ScheduleFrames() {
    if (animationFrameAsked) {
        return;
    }
    if (frameTimer != 0) {
        emscripten_clear_timeout(frameTimer);
        frameTimer = 0;
    }
    const int waitMs = FrameWaitMs(pageVisible, ReadTick(), NowNs());
    if (waitMs == 0) {
        animationFrameAsked = true;
        askedAtNs = NowNs();
        emscripten_request_animation_frame(DrawAnimationFrame, nullptr);
    } else if (waitMs > 0) {
        frameTimer = emscripten_set_timeout(FrameTimerRan, waitMs, nullptr);
    }
}
