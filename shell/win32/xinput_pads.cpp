// The gamepads on XInput, loaded at run time: each slot's buttons and stick compared with the last
// look and the differences told to the session.
#include "shell/win32/xinput_pads.h"

#include <windows.h>
#include <xinput.h>

#include <limits>

#include "session/frames.h"
#include "session/pad_input.h"

namespace {

using GetStateFunction = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);

// The newest library first; Windows 7 has only xinput9_1_0.dll.
constexpr const char* XInputLibraries[] = {"xinput1_4.dll", "xinput1_3.dll", "xinput9_1_0.dll"};

constexpr struct {
    WORD mask;
    PadButton button;
} BoundButtons[] = {
    {XINPUT_GAMEPAD_DPAD_LEFT, PadButton::DpadLeft},
    {XINPUT_GAMEPAD_DPAD_RIGHT, PadButton::DpadRight},
    {XINPUT_GAMEPAD_A, PadButton::South},
    {XINPUT_GAMEPAD_START, PadButton::Start},
    {XINPUT_GAMEPAD_BACK, PadButton::Back},
};

struct XInputSlot {
    bool connected;
    // The buttons and stick of the last look; a pad seen anew starts from all up and centred.
    WORD buttons;
    SHORT stickX;
    // An empty slot is asked again once this has passed.
    Deadline nextLook;
};

bool loadTried;
GetStateFunction getState;
XInputSlot slots[XUSER_MAX_COUNT];

// Only the game's own folder (where a test's stand-in lies) and System32 are searched, never the
// working directory or PATH, where anyone could leave a library of that name.
// Fault mended: see docs/behaviour.md, "XInput comes only from the game's folder or System32".
constexpr DWORD XInputSearch = LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;

void LoadXInput() {
    loadTried = true;
    for (const char* name : XInputLibraries) {
        HMODULE library = LoadLibraryExA(name, nullptr, XInputSearch);
        if (library == nullptr) {
            continue;
        }
        getState = reinterpret_cast<GetStateFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "XInputGetState")));
        if (getState != nullptr) {
            return;
        }
        FreeLibrary(library);
    }
}

void LookAt(int slotIndex, XInputSlot& slot, TickMs now) {
    XINPUT_STATE state{};
    if (getState(static_cast<DWORD>(slotIndex), &state) != ERROR_SUCCESS) {
        // ERROR_DEVICE_NOT_CONNECTED, or a pad the library cannot read: either way it plays no
        // more, and the slot is asked again in a second.
        if (slot.connected) {
            PadRemoved(slotIndex, now);
        }
        slot = XInputSlot{.connected = false,
                          .buttons = 0,
                          .stickX = 0,
                          .nextLook = Deadline{.start = now, .length = EmptySlotLookMs}};
        return;
    }
    slot.connected = true;
    const WORD changed = state.Gamepad.wButtons ^ slot.buttons;
    for (const auto& [mask, button] : BoundButtons) {
        if ((changed & mask) != 0) {
            PadButtonChanged(slotIndex, button, (state.Gamepad.wButtons & mask) != 0, now);
        }
    }
    slot.buttons = state.Gamepad.wButtons;
    if (state.Gamepad.sThumbLX != slot.stickX) {
        slot.stickX = state.Gamepad.sThumbLX;
        PadStickMoved(slotIndex, slot.stickX, now);
    }
}

}  // namespace

int PollPads(TickMs now) {
    // Every slot is asked at the first poll.
    const bool firstPoll = !loadTried;
    if (firstPoll) {
        LoadXInput();
    }
    if (getState == nullptr) {
        return WaitForEvent;
    }
    bool anyConnected = false;
    int untilNextLook = std::numeric_limits<int>::max();
    for (int slotIndex = 0; slotIndex < XUSER_MAX_COUNT; ++slotIndex) {
        XInputSlot& slot = slots[slotIndex];
        if (slot.connected || firstPoll || DeadlinePassed(now, slot.nextLook)) {
            LookAt(slotIndex, slot, now);
        }
        if (slot.connected) {
            anyConnected = true;
        } else {
            const int remaining = static_cast<int>(MsUntilPassed(now, slot.nextLook));
            untilNextLook = remaining < untilNextLook ? remaining : untilNextLook;
        }
    }
    return anyConnected ? ConnectedPadPollMs : untilNextLook;
}
