// The gamepads' buttons and sticks, merged into the one key state the rules read.
#include "session/pad_input.h"

#include <algorithm>
#include <iterator>

#include "session/key_bindings.h"
#include "session/key_input.h"

namespace {

// One bit for each button, then the stick's two directions.
constexpr unsigned StickLeftBit = 1U << 5;
constexpr unsigned StickRightBit = 1U << 6;
constexpr unsigned StickBits = StickLeftBit | StickRightBit;

constexpr unsigned BitOf(PadButton button) {
    return 1U << static_cast<int>(button);
}

struct PadSlot {
    bool connected;
    int id;
    // The bits of the buttons and the stick's direction held now.
    unsigned held;
    // The stick was held out of the centre through a release (a new window, the focus lost) or
    // pushed while the window lacked the focus: it presses again only once back inside the
    // release zone, as a held button counts only once pressed again.
    bool stickWaitsForCentre;
};

PadSlot pads[MaxPads];
bool windowFocused = true;

constexpr struct {
    Action action;
    unsigned bits;
} ActionBits[] = {
    {Action::Left, BitOf(PadButton::DpadLeft) | StickLeftBit},
    {Action::Right, BitOf(PadButton::DpadRight) | StickRightBit},
    {Action::Drop, BitOf(PadButton::South) | BitOf(PadButton::Start)},
    {Action::Quit, BitOf(PadButton::Back)},
};

// The pad's slot, taking a free one for a pad not seen before; nullptr when every slot is taken.
PadSlot* SlotOf(int padId) {
    PadSlot* freeSlot = nullptr;
    for (PadSlot& pad : pads) {
        if (pad.connected && pad.id == padId) {
            return &pad;
        }
        if (!pad.connected && freeSlot == nullptr) {
            freeSlot = &pad;
        }
    }
    if (freeSlot != nullptr) {
        *freeSlot =
            PadSlot{.connected = true, .id = padId, .held = 0, .stickWaitsForCentre = false};
    }
    return freeSlot;
}

// Tells the key state what all pads together hold now; only a change of a key's down-ness reaches
// the rules.
void PublishHeldKeys(TickMs now) {
    for (const auto& [action, bits] : ActionBits) {
        const bool held = std::any_of(
            std::begin(pads), std::end(pads),
            [bits = bits](const PadSlot& pad) { return pad.connected && (pad.held & bits) != 0; });
        KeyChanged(KeySourcePads, CodeOfAction(action), held, now);
    }
}

void SetHeld(int padId, unsigned bits, bool down, TickMs now) {
    PadSlot* pad = SlotOf(padId);
    if (pad == nullptr || !windowFocused) {
        return;
    }
    const unsigned held = down ? pad->held | bits : pad->held & ~bits;
    if (held != pad->held) {
        pad->held = held;
        PublishHeldKeys(now);
    }
}

// The stick's direction after it moved to x, from the direction it held: hysteresis, so that a
// stick resting near the threshold does not chatter.
unsigned StickDirection(unsigned holding, int x) {
    if (x >= StickPressAt) {
        return StickRightBit;
    }
    if (x <= -StickPressAt) {
        return StickLeftBit;
    }
    if ((holding == StickRightBit && x > StickReleaseInside) ||
        (holding == StickLeftBit && x < -StickReleaseInside)) {
        return holding;
    }
    return 0;
}

// Every button and the stick of every pad up; a stick held out of the centre waits for it.
void ReleasePads() {
    for (PadSlot& pad : pads) {
        pad.stickWaitsForCentre = pad.stickWaitsForCentre || (pad.held & StickBits) != 0;
        pad.held = 0;
    }
}

}  // namespace

void PadButtonChanged(int padId, PadButton button, bool down, TickMs now) {
    SetHeld(padId, BitOf(button), down, now);
}

// Fault mended: see docs/behaviour.md, "A stick held across a new window waits for the centre".
void PadStickMoved(int padId, int x, TickMs now) {
    PadSlot* pad = SlotOf(padId);
    if (pad == nullptr) {
        return;
    }
    if (x >= -StickReleaseInside && x <= StickReleaseInside) {
        pad->stickWaitsForCentre = false;
    } else if (!windowFocused) {
        pad->stickWaitsForCentre = true;
    }
    if (pad->stickWaitsForCentre) {
        return;
    }
    const unsigned direction = StickDirection(pad->held & StickBits, x);
    SetHeld(padId, StickBits & ~direction, false, now);
    SetHeld(padId, direction, true, now);
}

void PadRemoved(int padId, TickMs now) {
    for (PadSlot& pad : pads) {
        if (pad.connected && pad.id == padId) {
            pad = PadSlot{};
            PublishHeldKeys(now);
        }
    }
}

void PadFocusChanged(bool focused, TickMs now) {
    windowFocused = focused;
    if (!focused) {
        ReleasePads();
        PublishHeldKeys(now);
    }
}

void ReleaseAllPads() {
    ReleasePads();
    windowFocused = true;
}
