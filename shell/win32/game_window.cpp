// Creation and teardown of the game window: display mode, window styles, pixel format, WGL context.
#include "shell/win32/game_window.h"

#include "scene/letterbox.h"

namespace {

constexpr DWORD FullscreenStyle = WS_POPUP;
constexpr DWORD FullscreenExStyle = WS_EX_APPWINDOW | WS_EX_TOPMOST;
constexpr DWORD WindowedStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD WindowedExStyle = WS_EX_APPWINDOW;

static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40);
static_assert(sizeof(DEVMODEA) == 156);

PIXELFORMATDESCRIPTOR PixelFormatRequest(int bitsPerPixel) {
    PIXELFORMATDESCRIPTOR request{};
    request.nSize = sizeof(request);
    request.nVersion = 1;
    request.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    request.iPixelType = PFD_TYPE_RGBA;
    request.cColorBits = static_cast<BYTE>(bitsPerPixel & 0xFF);
    request.cDepthBits = 16;
    request.iLayerType = PFD_MAIN_PLANE;
    return request;
}

bool SwitchToFullscreenMode(int width, int height, int bitsPerPixel) {
    DEVMODEA mode{};
    mode.dmSize = sizeof(mode);
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    mode.dmBitsPerPel = bitsPerPixel;
    return ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
}

// Device context, pixel format and a current GL context for the new window; on failure the
// window is destroyed and every handle of the record is null again.
bool AttachRenderContext(GameWindow& game, const PIXELFORMATDESCRIPTOR& pixelFormat) {
    game.deviceContext = GetDC(game.window);
    if (game.deviceContext != nullptr) {
        const int format = ChoosePixelFormat(game.deviceContext, &pixelFormat);
        if (format != 0 && SetPixelFormat(game.deviceContext, format, &pixelFormat)) {
            game.renderContext = wglCreateContext(game.deviceContext);
        }
        if (game.renderContext != nullptr &&
            wglMakeCurrent(game.deviceContext, game.renderContext)) {
            return true;
        }
        if (game.renderContext != nullptr) {
            wglDeleteContext(game.renderContext);
            game.renderContext = nullptr;
        }
        ReleaseDC(game.window, game.deviceContext);
        game.deviceContext = nullptr;
    }
    DestroyWindow(game.window);
    game.window = nullptr;
    return false;
}

// The whole monitor the game's windows open on, the primary one, in screen coordinates.
RECT MonitorArea() {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info)) {
        return info.rcMonitor;
    }
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// Gives back what a window of the mode took: the cursor in both fullscreen modes, and the desktop's
// display mode after a switch; for every way out.
void GiveDisplayBack(WindowMode mode) {
    if (mode == WindowMode::SwitchedFullscreen) {
        // A display still busy with another change may refuse this one; the desktop must not be
        // left at 640x480, so it is asked again a few times before the game goes on.
        for (int attempt = 0;
             attempt < 10 && ChangeDisplaySettingsA(nullptr, 0) != DISP_CHANGE_SUCCESSFUL;
             ++attempt) {
            Sleep(50);
        }
    }
    if (IsFullscreen(mode)) {
        ShowCursor(TRUE);
    }
}

}  // namespace

WindowOpening GameWindow::CreateGameWindow() {
    const PIXELFORMATDESCRIPTOR pixelFormat = PixelFormatRequest(bitsPerPixel);
    // The fallback window keeps the size of the fullscreen window, width by height outside.
    RECT rect{0, 0, width, height};
    if (mode == WindowMode::SwitchedFullscreen &&
        !SwitchToFullscreenMode(width, height, bitsPerPixel)) {
        // Nothing was taken: there is nothing to give back.
        mode = WindowMode::Windowed;
        return WindowOpening::ModeRefused;
    }
    if (mode == WindowMode::Windowed) {
        AdjustWindowRectEx(&rect, WindowedStyle, FALSE, WindowedExStyle);
        rect = RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    } else if (mode == WindowMode::DesktopFullscreen) {
        rect = MonitorArea();
    }
    const bool isFullscreen = IsFullscreen(mode);
    if (isFullscreen) {
        ShowCursor(FALSE);
    }

    window = CreateWindowExA(isFullscreen ? FullscreenExStyle : WindowedExStyle, appInfo->className,
                             title, isFullscreen ? FullscreenStyle : WindowedStyle, rect.left,
                             rect.top, rect.right - rect.left, rect.bottom - rect.top, nullptr,
                             nullptr, appInfo->instance, this);
    if (window == nullptr || !AttachRenderContext(*this, pixelFormat)) {
        // A failure after a successful switch still gives the desktop its mode back.
        GiveDisplayBack(mode);
        return WindowOpening::Failed;
    }

    ShowWindow(window, SW_SHOWNORMAL);
    isVisible = true;
    // The fallback window of a refused mode switch is width by height outside, so its client area
    // is smaller, and the desktop's fullscreen window takes the monitor's size: the view takes the
    // client area, as after every size change.
    // Fault mended: see docs/behaviour.md, "The fallback window shows the whole scene".
    RECT client{};
    GetClientRect(window, &client);
    ResizeView(client.right, client.bottom);
    return WindowOpening::Opened;
}

void GameWindow::DestroyGameWindow() {
    if (window != nullptr) {
        if (deviceContext != nullptr) {
            wglMakeCurrent(deviceContext, nullptr);
            if (renderContext != nullptr) {
                wglDeleteContext(renderContext);
                renderContext = nullptr;
            }
            ReleaseDC(window, deviceContext);
            deviceContext = nullptr;
        }
        DestroyWindow(window);
        window = nullptr;
    }
    GiveDisplayBack(mode);
}
