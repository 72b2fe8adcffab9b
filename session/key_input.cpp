// The keys the rules read, held by their sources.
#include "session/key_input.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "game/rules.h"
#include "session/frames.h"
#include "session/pad_input.h"

KeyState heldKeys;

namespace {

KeyBindings keyBindings = DefaultKeyBindings();

// For each physical key of the keyboard held down, 1 plus the action it went down as, so that a key
// held with no action keeps none; 0 while it is up.
std::uint8_t actionWentDownAs[PhysicalKeyCount];

// For each action, whether a key the platform does not name went down as it and has not gone up.
bool unnamedKeyHolds[ActionCount];

Action BoundAction(Key key) {
    return key > NoKey && key < KeyNameCount ? keyBindings.actionOf[key] : Action::None;
}

// Whether a key of the keyboard still holds the action down.
bool KeyboardHolds(Action action) {
    const auto wentDownAs = static_cast<std::uint8_t>(static_cast<int>(action) + 1);
    return unnamedKeyHolds[static_cast<int>(action)] ||
           std::find(std::begin(actionWentDownAs), std::end(actionWentDownAs), wentDownAs) !=
               std::end(actionWentDownAs);
}

void ForgetKeyboardKeys() {
    std::fill(std::begin(actionWentDownAs), std::end(actionWentDownAs), 0);
    std::fill(std::begin(unnamedKeyHolds), std::end(unnamedKeyHolds), false);
}

}  // namespace

void UseKeyBindings(const KeyBindings& bindings) {
    keyBindings = bindings;
}

void ReleaseAllKeys() {
    std::fill(std::begin(heldKeys), std::end(heldKeys), 0);
    ForgetKeyboardKeys();
    ReleaseAllPads();
}

void ReleaseKeyboardKeys(TickMs now) {
    ForgetKeyboardKeys();
    for (int code = 0; code < KeyCount; ++code) {
        if ((heldKeys[code] & KeySourceKeyboard) != 0) {
            KeyChanged(KeySourceKeyboard, code, false, now);
        }
    }
}

void KeyChanged(KeySource source, int code, bool down, TickMs now) {
    if (code < 0 || code >= KeyCount) {
        return;
    }
    int& key = heldKeys[code];
    const bool wasDown = key != 0;
    key = down ? key | source : key & ~source;
    if ((key != 0) != wasDown) {
        UpdateGame(now);
        WantFrame();
    }
}

// Fault mended: see docs/behaviour.md, "A key goes up as it went down".
// Fault mended: see docs/behaviour.md, "Two keys bound to one action hold it together".
void KeyboardKeyChanged(int physicalKey, Key key, bool down, TickMs now) {
    Action action = BoundAction(key);
    if (physicalKey > NoPhysicalKey && physicalKey < PhysicalKeyCount) {
        std::uint8_t& wentDownAs = actionWentDownAs[physicalKey];
        if (wentDownAs != 0) {
            action = static_cast<Action>(wentDownAs - 1);
        } else if (down) {
            wentDownAs = static_cast<std::uint8_t>(static_cast<int>(action) + 1);
        }
        if (!down) {
            wentDownAs = 0;
        }
    } else if (action != Action::None) {
        unnamedKeyHolds[static_cast<int>(action)] = down;
    }
    // The action goes up only with the last key that holds it, so a release of a key that never
    // went down through the game (Enter let go after Alt+Enter switched) changes nothing.
    if (action != Action::None) {
        KeyChanged(KeySourceKeyboard, CodeOfAction(action), down || KeyboardHolds(action), now);
    }
}

bool KeyIsBound(Key key) {
    return BoundAction(key) != Action::None;
}

bool SystemKeyReachesGame(Key key) {
    return IsSystemKey(key, false) && KeyIsBound(key);
}
