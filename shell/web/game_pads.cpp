// The Gamepad API's pads, polled by a timer while any is connected.
#include "shell/web/game_pads.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "session/pad_input.h"
#include "session/shell_services.h"
#include "shell/web/frame_schedule.h"
#include "shell/web/page_library.h"

namespace {

// How long a pad's press may wait to be heard.
constexpr int PadPollMs = 8;

constexpr struct {
    int index;
    PadButton button;
} StandardButtons[] = {
    {14, PadButton::DpadLeft}, {15, PadButton::DpadRight}, {0, PadButton::South},
    {9, PadButton::Start},     {8, PadButton::Back},
};
constexpr int ButtonCount = static_cast<int>(std::size(StandardButtons));

// What each pad of the browser's list held at the last poll, by its index in the list.
struct PadSeen {
    bool connected;
    // A pad without the standard mapping is told of once and not heard.
    bool unmapped;
    bool held[ButtonCount];
    int stickX;
};
PadSeen padsSeen[MaxPads];
bool polling;

// The stick's x from the Gamepad API's -1..1 to the -32768..32767 of the desktop's pads; anything
// outside is taken as the end of the travel, no number as the centre.
int StickX(double axis) {
    if (!std::isfinite(axis)) {
        return 0;
    }
    const double scaled = axis < 0 ? axis * 32768 : axis * StickFullTravel;
    return static_cast<int>(std::lround(std::fmax(-32768, std::fmin(StickFullTravel, scaled))));
}

void ReadPad(int index, const EmscriptenGamepadEvent& state, TickMs now) {
    PadSeen& seen = padsSeen[index];
    if (!seen.connected) {
        seen = PadSeen{.connected = true,
                       .unmapped = std::strcmp(state.mapping, "standard") != 0,
                       .held = {},
                       .stickX = 0};
        if (seen.unmapped) {
            std::fprintf(stderr,
                         "quenvel2: the gamepad \"%s\" has no standard mapping and is not heard\n",
                         state.id);
        }
    }
    if (seen.unmapped) {
        return;
    }
    for (int i = 0; i < ButtonCount; ++i) {
        const int button = StandardButtons[i].index;
        const bool held = button < state.numButtons && state.digitalButton[button] != 0;
        if (held != seen.held[i]) {
            seen.held[i] = held;
            PadButtonChanged(index, StandardButtons[i].button, held, now);
        }
    }
    const int x = state.numAxes > 0 ? StickX(state.axis[0]) : 0;
    if (x != seen.stickX) {
        seen.stickX = x;
        PadStickMoved(index, x, now);
    }
}

// Reads every pad once; polls again while any is connected.
void PollPads(void*) {
    polling = false;
    const bool sampled = emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS;
    const int listed = sampled ? emscripten_get_num_gamepads() : 0;
    const TickMs now = ReadTick();
    bool anyConnected = false;
    for (int index = 0; index < MaxPads; ++index) {
        EmscriptenGamepadEvent state;
        const bool connected =
            index < listed &&
            emscripten_get_gamepad_status(index, &state) == EMSCRIPTEN_RESULT_SUCCESS &&
            state.connected;
        if (connected) {
            anyConnected = true;
            ReadPad(index, state, now);
        } else if (padsSeen[index].connected) {
            padsSeen[index] = PadSeen{};
            PadRemoved(index, now);
        }
    }
    if (anyConnected) {
        polling = true;
        emscripten_set_timeout(PollPads, PadPollMs, nullptr);
    }
    ScheduleFrames();
}

}  // namespace

EMSCRIPTEN_KEEPALIVE void WebPadConnected() {
    if (!polling) {
        PollPads(nullptr);
    }
}

void StartPads() {
    WebListenForPads();
    PollPads(nullptr);
}
