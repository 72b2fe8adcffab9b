// The page's data-key elements as keys of the game and the fullscreen switch.
#include "shell/web/key_elements.h"

#include <emscripten/emscripten.h>

#include <cstdio>

#include "session/key_input.h"
#include "session/shell_services.h"
#include "shell/web/frame_schedule.h"
#include "shell/web/page_keys.h"
#include "shell/web/page_library.h"

namespace {

// The data-key names are short: the longest key name is "Keypad Page Down".
constexpr int MostNameBytes = 32;

// The key of each data-key element in the page's order; NoKey for the fullscreen element and for
// a name of no key.
Key elementKeys[MaxKeyElements];

}  // namespace

EMSCRIPTEN_KEEPALIVE void WebKeyElementChanged(int index, int down) {
    if (index < 0 || index >= MaxKeyElements || elementKeys[index] == NoKey) {
        return;
    }
    KeyboardKeyChanged(FirstKeyElementKey + index, elementKeys[index], down != 0, ReadTick());
    ScheduleFrames();
}

EMSCRIPTEN_KEEPALIVE void WebFullscreenElementClicked() {
    WebToggleFullscreen();
}

// A name that is no key is the page's fault: it is told on the console, and the element does
// nothing.
void StartKeyElements() {
    char name[MostNameBytes];
    for (int index = 0; index < MaxKeyElements && WebListenToKeyElement(index, name, MostNameBytes);
         ++index) {
        const std::string_view given(name);
        if (given == "fullscreen") {
            continue;
        }
        elementKeys[index] = FindKey(given);
        if (elementKeys[index] == NoKey) {
            std::fprintf(stderr, "quenvel2: the page's data-key \"%s\" names no key\n", name);
        }
    }
}
