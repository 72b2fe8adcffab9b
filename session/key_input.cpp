// The keys the rules read, held by their sources.
#include "session/key_input.h"

#include <algorithm>
#include <iterator>

#include "game/rules.h"
#include "session/frames.h"

KeyState heldKeys;

void ReleaseAllKeys() {
    std::fill(std::begin(heldKeys), std::end(heldKeys), 0);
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
