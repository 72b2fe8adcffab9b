// The keys held down when a window of the game comes, until each is let go.
#include "shell/sdl/x11_held_keys.h"

#include <SDL2/SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr int KeymapBytes = 32;

// The X server's display of the held keys, and a bit for each of its key codes held since the
// window came; no bit is set while the display is null.
Display* heldOn = nullptr;
char heldCodes[KeymapBytes];

bool AnyKeyHeld() {
    return std::any_of(std::begin(heldCodes), std::end(heldCodes),
                       [](char byte) { return byte != 0; });
}

void ForgetUpKeys(const char (&keysDown)[KeymapBytes]) {
    for (int index = 0; index < KeymapBytes; ++index) {
        heldCodes[index] = static_cast<char>(heldCodes[index] & keysDown[index]);
    }
}

bool IsHeldCode(unsigned code) {
    return code < KeymapBytes * 8 && (heldCodes[code / 8] & (1 << (code % 8))) != 0;
}

struct KeySymPair {
    SDL_Keycode sdlKey;
    KeySym keySym;
};

// The X keysyms of the keys the game names outside the runs of letters, digits, F-keys and
// keypad digits. A letter, a digit and Space are their own keysym.
constexpr KeySymPair NamedKeySyms[] = {
    {SDLK_LEFT, XK_Left},
    {SDLK_RIGHT, XK_Right},
    {SDLK_UP, XK_Up},
    {SDLK_DOWN, XK_Down},
    {SDLK_RETURN, XK_Return},
    {SDLK_TAB, XK_Tab},
    {SDLK_BACKSPACE, XK_BackSpace},
    {SDLK_ESCAPE, XK_Escape},
    {SDLK_INSERT, XK_Insert},
    {SDLK_DELETE, XK_Delete},
    {SDLK_HOME, XK_Home},
    {SDLK_END, XK_End},
    {SDLK_PAGEUP, XK_Page_Up},
    {SDLK_PAGEDOWN, XK_Page_Down},
    {SDLK_KP_ENTER, XK_KP_Enter},
    {SDLK_KP_PLUS, XK_KP_Add},
    {SDLK_KP_MINUS, XK_KP_Subtract},
    {SDLK_KP_MULTIPLY, XK_KP_Multiply},
    {SDLK_KP_DIVIDE, XK_KP_Divide},
    {SDLK_KP_PERIOD, XK_KP_Decimal},
    {SDLK_LSHIFT, XK_Shift_L},
    {SDLK_RSHIFT, XK_Shift_R},
    {SDLK_LCTRL, XK_Control_L},
    {SDLK_RCTRL, XK_Control_R},
    {SDLK_LALT, XK_Alt_L},
    {SDLK_RALT, XK_Alt_R},
};

// The keysym of an SDL key on the X server, NoSymbol for a key the game does not name. The
// keypad's digits go by their digit, which the X server has on the key's second level.
KeySym KeySymOf(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9) || key == SDLK_SPACE) {
        return static_cast<KeySym>(key);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return XK_F1 + static_cast<KeySym>(key - SDLK_F1);
    }
    if (key >= SDLK_F13 && key <= SDLK_F24) {
        return XK_F13 + static_cast<KeySym>(key - SDLK_F13);
    }
    if (key == SDLK_KP_0) {
        return XK_KP_0;
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return XK_KP_1 + static_cast<KeySym>(key - SDLK_KP_1);
    }
    for (const KeySymPair& pair : NamedKeySyms) {
        if (pair.sdlKey == key) {
            return pair.keySym;
        }
    }
    return NoSymbol;
}

// Whether the X server's key code carries the keysym on its first two levels. SDL reads the AltGr
// key of most layouts, whose keysym is the third level's shift, as the right Alt.
bool CodeCarries(unsigned code, KeySym keySym) {
    for (int level = 0; level < 2; ++level) {
        const KeySym carried = XkbKeycodeToKeysym(heldOn, static_cast<KeyCode>(code), 0, level);
        if (carried == keySym || (keySym == XK_Alt_R && carried == XK_ISO_Level3_Shift)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Fault mended: see docs/behaviour.md, "A switch key held as a person holds it switches every
// time".
// Fault mended: see docs/behaviour.md, "The first press after the fallback window counts".
void HoldKeysDownAtNewWindow(SDL_Window* window) {
    heldOn = nullptr;
    std::fill(std::begin(heldCodes), std::end(heldCodes), 0);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    heldOn = info.info.x11.display;
    XQueryKeymap(heldOn, heldCodes);
}

void NoteServerKeyEvent(const SDL_Event& event) {
    if (!AnyKeyHeld() || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return;
    }
    const XEvent& xEvent = event.syswm.msg->msg.x11.event;
    if (xEvent.type == KeyRelease && IsHeldCode(xEvent.xkey.keycode)) {
        const unsigned code = xEvent.xkey.keycode;
        heldCodes[code / 8] = static_cast<char>(heldCodes[code / 8] & ~(1 << (code % 8)));
    } else if (xEvent.type == FocusIn) {
        // A key up now was let go either before the focus came, when its release went to another
        // window, or since, when its release is on its way here: either way it is up.
        char keysDown[KeymapBytes];
        XQueryKeymap(heldOn, keysDown);
        ForgetUpKeys(keysDown);
    }
}

bool IsHeldIntoWindow(const SDL_Keysym& keysym) {
    if (!AnyKeyHeld()) {
        return false;
    }
    const KeySym keySym = KeySymOf(keysym.sym);
    if (keySym == NoSymbol) {
        return false;
    }
    for (unsigned code = 0; code < KeymapBytes * 8; ++code) {
        if (IsHeldCode(code) && CodeCarries(code, keySym)) {
            return true;
        }
    }
    return false;
}
