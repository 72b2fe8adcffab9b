// The message loop of one pass and the window procedure that turns paint messages into frames and
// key messages into the session's key changes.
#include <windows.h>

#include "scene/letterbox.h"
#include "session/frames.h"
#include "session/game_constants.h"
#include "session/game_pass.h"
#include "session/key_input.h"
#include "session/pad_input.h"
#include "session/shell_services.h"
#include "shell/win32/frame_pacing.h"
#include "shell/win32/game_window.h"
#include "shell/win32/key_mapping.h"
#include "shell/win32/message_loop.h"
#include "shell/win32/switch_keys.h"
#include "shell/win32/xinput_pads.h"

namespace {

// Set once this pass has asked for the other display mode; later switch keys wait for the new
// window.
bool switchUnderWay;

// A size change keeps the scene's 640x480 projection, so the picture is letterboxed instead of
// going blank under a perspective projection.
void ResizeViewport(LPARAM lParam) {
    SetLetterboxViewport(LOWORD(lParam), HIWORD(lParam));
}

// The client area may differ from the size asked for: the fallback window of a refused mode is
// smaller by its frame.
void FitViewportToClient(const GameWindow& game) {
    RECT client{};
    if (GetClientRect(game.window, &client)) {
        SetLetterboxViewport(client.right - client.left, client.bottom - client.top);
    }
}

// The wait's timeout: the shorter of the frames' and the pads' waits, INFINITE when neither has
// one.
DWORD WaitTimeout(int frameWaitMs, int padWaitMs) {
    if (frameWaitMs == WaitForEvent || (padWaitMs != WaitForEvent && padWaitMs < frameWaitMs)) {
        frameWaitMs = padWaitMs;
    }
    return frameWaitMs == WaitForEvent ? INFINITE : static_cast<DWORD>(frameWaitMs);
}

// Alt+Enter and F11 end the pass for the other display mode and keep the game.
void HandleSwitchKey(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (switchUnderWay || !IsDisplaySwitchPress(message, wParam, lParam)) {
        return;
    }
    switchUnderWay = true;
    RequestDisplaySwitch();
    PostMessageA(window, WM_QUIT, 0, 0);
}

}  // namespace

LRESULT CALLBACK GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* game = reinterpret_cast<GameWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_CREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
        return 0;
    }
    if (game == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    if (IsDisplaySwitchKey(message, wParam, lParam)) {
        HandleSwitchKey(window, message, wParam, lParam);
        return 0;
    }
    switch (message) {
        case WM_SIZE:
            if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) {
                game->isVisible = true;
                ResizeViewport(lParam);
                WindowChanged();
                return 0;
            }
            if (wParam == SIZE_MINIMIZED) {
                game->isVisible = false;
                return 0;
            }
            break;
        case WM_PAINT:
            // The frame is drawn by the loop; the region is validated so that the next paint
            // message comes only when the window is uncovered or exposed again.
            ValidateRect(window, nullptr);
            WindowChanged();
            return 0;
        case WM_CLOSE:
            PostMessageA(game->window, WM_QUIT, 0, 0);
            RequestClose();
            return 0;
        case WM_SETFOCUS:
            PadFocusChanged(true, ReadTick());
            return 0;
        case WM_KILLFOCUS: {
            // The keys held now are let go in another window, whose releases never come here.
            // Fault mended: see docs/behaviour.md, "Keys held as the focus leaves go up".
            const TickMs now = ReadTick();
            ReleaseKeyboardKeys(now);
            PadFocusChanged(false, now);
            return 0;
        }
        case WM_ERASEBKGND:
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            KeyboardKeyChanged(PhysicalKeyOf(lParam), KeyOf(wParam, lParam), message == WM_KEYDOWN,
                               ReadTick());
            return 0;
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            // A bound Alt or F10 is the game's, and starts no menu loop.
            if (const Key key = KeyOf(wParam, lParam); SystemKeyReachesGame(key)) {
                KeyboardKeyChanged(PhysicalKeyOf(lParam), key, message == WM_SYSKEYDOWN,
                                   ReadTick());
                return 0;
            } else if (message == WM_SYSKEYUP) {
                // A key let go while Alt is held comes as a system key; it still goes up.
                KeyboardKeyChanged(PhysicalKeyOf(lParam), key, false, ReadTick());
            }
            break;
        case WM_SYSCOMMAND:
            if (wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER) {
                return 0;
            }
            break;
        case ToggleFullscreenMessage:
            RequestDisplayToggle();
            switchUnderWay = true;
            PostMessageA(window, WM_QUIT, 0, 0);
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Retrieves only the game window's messages until its quit message, and draws a frame whenever
// the session has one to draw; otherwise waits for a message or the session's next moment.
void RunMessageLoop(const GameWindow& game) {
    switchUnderWay = false;
    FitViewportToClient(game);
    MSG message;
    StartFramePacing();
    for (;;) {
        // The rules' quit request ends the pass at the message or the pad's change that made it.
        if (PassIsOver()) {
            StopFramePacing();
            return;
        }
        if (PeekMessageA(&message, game.window, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                StopFramePacing();
                return;
            }
            DispatchMessageA(&message);
            continue;
        }
        const TickMs now = ReadTick();
        // A pad's change runs the rules and asks for a frame before the frames are asked.
        const int padWaitMs = PollPads(now);
        if (PassIsOver()) {
            continue;
        }
        const int waitMs = FrameWaitMs(game.isVisible, now, NowNs());
        if (waitMs == 0) {
            DrawFrame(now);
            SwapFrameBuffers(game);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, WaitTimeout(waitMs, padWaitMs),
                                      QS_ALLINPUT);
        }
    }
}
