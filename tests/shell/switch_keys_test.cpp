// Tests of the Linux shell's keys that switch the display and keep the game.
#include <gtest/gtest.h>

#include "shell/sdl/switch_keys.h"

namespace {

// Builds SDL keyboard events by hand and puts them to two predicates, without starting SDL or
// opening a window. IsDisplaySwitchPress is expected to be true only for the first key-down of a
// switching key, IsDisplaySwitchKey for its repeats as well. The first table varies key and
// modifiers on a fresh press; the second keeps to switching keys and varies event type and repeat.
SDL_KeyboardEvent KeyEvent(Uint32 type, SDL_Keycode key, Uint16 mod, Uint8 repeat) {
    SDL_KeyboardEvent event{};
    event.type = type;
    event.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.repeat = repeat;
    event.keysym.sym = key;
    event.keysym.mod = mod;
    return event;
}

TEST(SwitchKeysTest, AltEnterAndF11SwitchOnTheirFirstPress) {
    const struct {
        const char* what;
        SDL_Keycode key;
        Uint16 mod;
        bool switches;
    } cases[] = {
        {"left Alt+Enter", SDLK_RETURN, KMOD_LALT, true},
        {"right Alt+Enter", SDLK_RETURN, KMOD_RALT, true},
        {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_LALT, true},
        {"Alt+Enter with Shift and NumLock", SDLK_RETURN, KMOD_LALT | KMOD_LSHIFT | KMOD_NUM, true},
        {"F11", SDLK_F11, KMOD_NONE, true},
        {"Alt+F11", SDLK_F11, KMOD_LALT, true},
        {"Enter alone, also after Alt was released", SDLK_RETURN, KMOD_NONE, false},
        {"keypad Enter alone", SDLK_KP_ENTER, KMOD_NONE, false},
        {"AltGr+Enter", SDLK_RETURN, KMOD_MODE, false},
        {"AltGr+Enter as Windows reads it, Ctrl with Alt", SDLK_RETURN, KMOD_LCTRL | KMOD_RALT,
         false},
        {"Ctrl+Enter", SDLK_RETURN, KMOD_LCTRL, false},
        {"Alt+Space", SDLK_SPACE, KMOD_LALT, false},
        {"F10", SDLK_F10, KMOD_NONE, false},
        {"F12", SDLK_F12, KMOD_NONE, false},
        {"Alt alone", SDLK_LALT, KMOD_LALT, false},
    };
    // The modifier state holds every modifier at once, so Alt has to be found among other bits:
    // left Alt with Shift and NumLock still switches, while Ctrl with right Alt does not, since
    // that is how AltGr can arrive.
    for (const auto& entry : cases) {
        const SDL_KeyboardEvent press = KeyEvent(SDL_KEYDOWN, entry.key, entry.mod, 0);
        EXPECT_EQ(IsDisplaySwitchPress(press), entry.switches) << entry.what;
        // Every key-down of a switching key is the switch's own and never reaches the rules.
        EXPECT_EQ(IsDisplaySwitchKey(press), entry.switches) << entry.what;
    }
}

TEST(SwitchKeysTest, TheRepeatOfAHeldKeyIsTheSwitchsOwnAndTheReleaseReachesTheGame) {
    const struct {
        const char* what;
        Uint32 type;
        SDL_Keycode key;
        Uint16 mod;
        Uint8 repeat;
        // The expected answer of IsDisplaySwitchKey alone; IsDisplaySwitchPress has no column
        // because it must be false in every row.
        bool switchOwns;
    } cases[] = {
        {"the repeat of a held F11", SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1, true},
        {"the repeat of a held Alt+Enter", SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 1, true},
        {"the release of F11", SDL_KEYUP, SDLK_F11, KMOD_NONE, 0, false},
        // A bound Enter held, Alt pressed, Enter let go: its action must go up.
        {"the release of Enter while Alt is held", SDL_KEYUP, SDLK_RETURN, KMOD_LALT, 0, false},
        {"the release of keypad Enter while Alt is held", SDL_KEYUP, SDLK_KP_ENTER, KMOD_RALT, 0,
         false},
    };
    for (const auto& entry : cases) {
        const SDL_KeyboardEvent event = KeyEvent(entry.type, entry.key, entry.mod, entry.repeat);
        // A held key goes on sending key-downs with repeat set; if they counted as presses, the
        // display would switch back and forth while F11 stays down.
        EXPECT_FALSE(IsDisplaySwitchPress(event)) << entry.what;
        EXPECT_EQ(IsDisplaySwitchKey(event), entry.switchOwns) << entry.what;
    }
}

}  // namespace
