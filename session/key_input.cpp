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

// For each physical key of the keyboard held down, the code it went down as plus one; 0 while it is
// up, or when it went down with no code of the game's.
std::uint16_t codeWentDownAs[PhysicalKeyCount];

}  // namespace

void UseKeyBindings(const KeyBindings& bindings) {
    keyBindings = bindings;
}

void ReleaseAllKeys() {
    std::fill(std::begin(heldKeys), std::end(heldKeys), 0);
    std::fill(std::begin(codeWentDownAs), std::end(codeWentDownAs), 0);
    ReleaseAllPads();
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
void KeyboardKeyChanged(int physicalKey, int code, bool down, TickMs now) {
    if (physicalKey > NoPhysicalKey && physicalKey < PhysicalKeyCount) {
        std::uint16_t& wentDownAs = codeWentDownAs[physicalKey];
        if (wentDownAs != 0) {
            code = wentDownAs - 1;
        } else if (down && code >= 0 && code < KeyCount) {
            wentDownAs = static_cast<std::uint16_t>(code + 1);
        }
        if (!down) {
            wentDownAs = 0;
        }
    }
    KeyChanged(KeySourceKeyboard, code, down, now);
}
