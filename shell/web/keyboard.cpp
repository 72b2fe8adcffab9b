// The canvas's key events: the game's keys, the switch keys, and the keys left to the browser.
#include "shell/web/keyboard.h"

#include <emscripten/html5.h>

#include "session/key_input.h"
#include "session/shell_services.h"
#include "shell/web/canvas_view.h"
#include "shell/web/frame_schedule.h"
#include "shell/web/key_mapping.h"
#include "shell/web/page_library.h"

namespace {

constexpr Key KeyF11 = static_cast<Key>(KeyF1 + 10);

// F11, or Enter (main or keypad) with a plain Alt, as on the desktop: Alt with Ctrl, which is how
// Windows reads AltGr, is no plain Alt. Only a press; a bound Enter let go with Alt held goes up
// like any other key.
bool IsSwitchKeyPress(const EmscriptenKeyboardEvent& event, Key key) {
    const bool plainAlt = event.altKey && !event.ctrlKey;
    return key == KeyF11 || ((key == KeyEnter || key == KeyKeypadEnter) && plainAlt);
}

// True takes the key from the browser (preventDefault), for the keys the game used only: a key
// bound to an action does not scroll the page, any other key does what it does on a page.
EM_BOOL KeyChangedOnCanvas(int eventType, const EmscriptenKeyboardEvent* event, void*) {
    const bool down = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    const Key key = KeyOfCode(event->code, event->key);
    if (down && IsSwitchKeyPress(*event, key)) {
        if (!event->repeat) {
            WebToggleFullscreen();
        }
        return EM_TRUE;
    }
    // The keys the desktop builds leave to the system are the browser's here (Alt+Left goes back in
    // the history), unless the settings bind them.
    if (down && IsSystemKey(key, event->altKey) && !SystemKeyReachesGame(key)) {
        return EM_FALSE;
    }
    KeyboardKeyChanged(PhysicalKeyOfCode(event->code), key, down, ReadTick());
    ScheduleFrames();
    return KeyIsBound(key);
}

// A key let go while another element has the keyboard focus never comes to the canvas.
EM_BOOL CanvasLostFocus(int, const EmscriptenFocusEvent*, void*) {
    ReleaseKeyboardKeys(ReadTick());
    ScheduleFrames();
    return EM_FALSE;
}

}  // namespace

void StartKeyboard() {
    emscripten_set_keydown_callback(GameCanvas, nullptr, EM_FALSE, KeyChangedOnCanvas);
    emscripten_set_keyup_callback(GameCanvas, nullptr, EM_FALSE, KeyChangedOnCanvas);
    emscripten_set_blur_callback(GameCanvas, nullptr, EM_FALSE, CanvasLostFocus);
}
