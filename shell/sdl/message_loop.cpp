// The message loop of one pass and the handling of each event, the roles of the Windows message
// loop and window procedure.
#include "shell/sdl/message_loop.h"

#include <SDL2/SDL.h>

#include "scene/letterbox.h"
#include "session/frames.h"
#include "session/game_pass.h"
#include "session/key_input.h"
#include "session/pad_input.h"
#include "session/shell_services.h"
#include "shell/sdl/frame_pacing.h"
#include "shell/sdl/game_pads.h"
#include "shell/sdl/key_mapping.h"
#include "shell/sdl/shell_signals.h"
#include "shell/sdl/switch_keys.h"
#include "shell/sdl/x11_held_keys.h"
#include "shell/sdl/x11_pad_wait.h"
#include "shell/sdl/x11_window_events.h"

namespace {

// While SDL holds a focus change back, the tick at which it tells of it; 0 when none is pending.
Uint32 focusSettlesAt;

bool IsForWindow(const GameWindow& gameWindow, Uint32 windowId) {
    return windowId == SDL_GetWindowID(gameWindow.window);
}

// A key that comes before SDL has given the new window the keyboard focus names no window; the
// game has only the one, so it is the game's. A key named for an earlier window is not.
bool IsKeyForWindow(const GameWindow& gameWindow, Uint32 windowId) {
    return windowId == 0 || IsForWindow(gameWindow, windowId);
}

// The scene's 640 by 480 projection stays in force; only the viewport follows the drawable area,
// letterboxed, so the scene keeps its shape and is never lost.
void FitViewportToClient(const GameWindow& gameWindow) {
    int width = 0;
    int height = 0;
    ReadDrawableSize(gameWindow.window, &width, &height);
    SetLetterboxViewport(width, height);
}

bool HandleWindowChange(GameWindow& gameWindow, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            gameWindow.isVisible = true;
            FitViewportToClient(gameWindow);
            WindowChanged();
            return true;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            WindowChanged();
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            gameWindow.isVisible = false;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            PadFocusChanged(true, ReadTick());
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            PadFocusChanged(false, ReadTick());
            return true;
        case SDL_WINDOWEVENT_CLOSE:
            RequestClose();
            return false;
        default:
            return true;
    }
}

// Alt+Enter and F11 end the pass for the other display mode and keep the game. One press makes
// one switch: the key's auto-repeat switches nothing.
bool HandleSwitchKey(const SDL_KeyboardEvent& event) {
    if (!IsDisplaySwitchPress(event)) {
        return true;
    }
    RequestDisplaySwitch();
    return false;
}

// False when the key ends the pass.
bool HandleKey(const SDL_KeyboardEvent& event) {
    // Fault mended: see docs/behaviour.md, "A key held into a new window counts once pressed
    // again".
    if (event.type == SDL_KEYDOWN && IsHeldIntoWindow(event.keysym)) {
        return true;
    }
    if (IsDisplaySwitchKey(event)) {
        return HandleSwitchKey(event);
    }
    const Key key = KeyOf(event.keysym);
    // A system key's press is not the game's, but every release is: a key let go while Alt is
    // held goes up.
    if (event.type == SDL_KEYDOWN && IsSystemKey(event.keysym) && !SystemKeyReachesGame(key)) {
        return true;
    }
    KeyboardKeyChanged(event.keysym.scancode, key, event.type == SDL_KEYDOWN, ReadTick());
    return true;
}

// The signal flags, looked at between events: the same as message 1025 and a close request.
bool HandleSignals() {
    if (PendingTermination() != 0) {
        RequestClose();
        return false;
    }
    if (TakeToggleRequest()) {
        RequestDisplayToggle();
        return false;
    }
    return true;
}

// False when the event ends the pass.
bool HandleWindowEvent(GameWindow& gameWindow, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            RequestClose();
            return false;
        case SDL_WINDOWEVENT:
            return !IsForWindow(gameWindow, event.window.windowID) ||
                   HandleWindowChange(gameWindow, event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return !IsKeyForWindow(gameWindow, event.key.windowID) || HandleKey(event.key);
        case SDL_SYSWMEVENT:
            NoteServerKeyEvent(event);
            if (IsWindowConfigured(event, gameWindow.window)) {
                FitViewportToClient(gameWindow);
                WindowChanged();
            } else if (IsFocusChange(event, gameWindow.window)) {
                focusSettlesAt = SDL_GetTicks() + FocusSettleMs;
            }
            return true;
        default:
            HandlePadEvent(event);
            return true;
    }
}

// Waits for an event, for at most waitMs unless that is WaitForEvent, and no longer than SDL holds
// a focus change back: SDL tells of it only at a pump after its delay, so the loop pumps then.
int WaitForNextEvent(SDL_Window* window, SDL_Event* event, int waitMs) {
    if (focusSettlesAt != 0) {
        const auto settleMs = static_cast<Sint32>(focusSettlesAt - SDL_GetTicks());
        if (settleMs <= 0) {
            focusSettlesAt = 0;
            return SDL_PollEvent(event);
        }
        if (waitMs == WaitForEvent || waitMs > settleMs) {
            waitMs = settleMs;
        }
    }
    return WaitForEventOrPad(window, event, waitMs);
}

}  // namespace

void RunMessageLoop(GameWindow& gameWindow) {
    // The window may have been given another size than asked for: the fallback window of a
    // refused mode, or a desktop that scales.
    FitViewportToClient(gameWindow);
    HoldKeysDownAtNewWindow(gameWindow.window);
    SDL_Event event;
    StartFramePacing(gameWindow);
    for (;;) {
        // The rules' quit request ends the pass at the event that made it.
        while (SDL_PollEvent(&event) != 0) {
            if (!HandleWindowEvent(gameWindow, event) || PassIsOver()) {
                return;
            }
        }
        if (!HandleSignals() || PassIsOver()) {
            return;
        }
        const TickMs now = ReadTick();
        const int waitMs = FrameWaitMs(gameWindow.isVisible, now, NowNs());
        if (waitMs == 0) {
            DrawFrame(now);
            SwapFrameBuffers(gameWindow);
            continue;
        }
        // Any event ends the wait at once, a signal's included (shell_signals.h).
        const int waited = WaitForNextEvent(gameWindow.window, &event, waitMs);
        if (waited != 0 && !HandleWindowEvent(gameWindow, event)) {
            return;
        }
    }
}
