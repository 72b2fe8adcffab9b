// The blink of marked tiles, timed from the rules' deadline.
#include "scene/blink.h"

#include "game/rules.h"

namespace {

constexpr int64_t BlinkPhaseMs = 200;
constexpr int64_t TickWrap = int64_t{1} << 32;

BlinkStyle chosenStyle = BlinkStyle::Classic;

// During a blink the elapsed time is the time since the marking; on the game-over screen it goes
// on from whatever wait the rules hold there. It is widened so that it cannot overflow.
int64_t BlinkElapsed(TickMs now) {
    return int64_t{TicksSinceStart(now, deadline)} - int64_t{deadline.length} + BlinkMs;
}

}  // namespace

void UseBlinkStyle(BlinkStyle style) {
    chosenStyle = style;
}

bool MarksAreSteady() {
    return chosenStyle == BlinkStyle::Steady;
}

bool BlinkShows(TickMs now) {
    if (MarksAreSteady()) {
        return true;
    }
    return BlinkElapsed(now) / BlinkPhaseMs % 2 != 0;
}

// The phase is the elapsed time divided by 200 with the quotient truncated towards zero, so phase 0
// spans from -199 to 199 ms and each phase below it ends one millisecond past a multiple of 200.
uint32_t MsToNextBlinkPhase(TickMs now) {
    if (MarksAreSteady()) {
        return NoBlinkPhase;
    }
    const int64_t elapsed = BlinkElapsed(now);
    const int64_t phase = elapsed / BlinkPhaseMs;
    const int64_t next =
        elapsed >= 0 || phase == 0 ? (phase + 1) * BlinkPhaseMs : phase * BlinkPhaseMs + 1;
    const int64_t toWrap = TickWrap - TicksSinceStart(now, deadline);
    return static_cast<uint32_t>(next - elapsed < toWrap ? next - elapsed : toWrap);
}
