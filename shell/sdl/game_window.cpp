// The game's one window on SDL2: the display mode, the window and its OpenGL context.
#include "shell/sdl/game_window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "scene/letterbox.h"
#include "shell/sdl/error_report.h"
#include "shell/sdl/shell_signals.h"
#include "shell/sdl/x11_desktop_mode_record.h"
#include "shell/sdl/x11_window_manager.h"

namespace {

constexpr int DepthBits = 16;
constexpr int PrimaryDisplay = 0;

// Double buffering, 8 bits for each of red, green and blue (32 color bits with X's padding byte,
// no alpha planes asked for), 16 depth bits, and a context that keeps OpenGL 1.1 and GLU.
void RequestPixelFormat() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

// Only a mode of exactly the asked resolution with 24 or 32 color bits will do; a nearer or
// larger mode is a refusal.
bool FindExactMode(int width, int height, SDL_DisplayMode* found) {
    const int count = SDL_GetNumDisplayModes(PrimaryDisplay);
    for (int index = 0; index < count; ++index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(PrimaryDisplay, index, &mode) != 0) {
            continue;
        }
        const int bits = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
        if (mode.w == width && mode.h == height && (bits == 24 || bits == 32)) {
            *found = mode;
            return true;
        }
    }
    return false;
}

bool DisplayIsInMode(SDL_Window* window, int width, int height) {
    SDL_DisplayMode current{};
    const int display = SDL_GetWindowDisplayIndex(window);
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &current) == 0 &&
           current.w == width && current.h == height;
}

bool IsDriver(const char* name) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && SDL_strcmp(driver, name) == 0;
}

// Wayland gives no client the output's mode: SDL scales a fullscreen window of the mode's size
// instead, and the output keeps its own mode.
bool IsScaledFullscreen(SDL_Window* window, int width, int height) {
    if (!IsDriver("wayland") || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0) {
        return false;
    }
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    return drawableWidth == width && drawableHeight == height;
}

// The window manager's frame is only known once the window is shown: put the frame's corner at
// (0, 0) and, when asked, shrink the client area so that the whole window is width by height.
void PlaceFramedWindow(SDL_Window* window, int width, int height, bool fitOuterSize) {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    // The manager announces the frame's extents before the window appears, but SDL learns them
    // only from its next read of the events.
    SDL_PumpEvents();
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
        return;
    }
    if (fitOuterSize) {
        SDL_SetWindowSize(window, std::max(1, width - left - right),
                          std::max(1, height - top - bottom));
    }
    SDL_SetWindowPosition(window, left, top);
}

// The opening of a window that either shows or fails.
WindowOpening Opened(bool shown) {
    return shown ? WindowOpening::Opened : WindowOpening::Failed;
}

}  // namespace

WindowOpening GameWindow::CreateGameWindow() {
    RequestPixelFormat();
    if (!IsFullscreen(mode)) {
        // The fallback window is as large as the fullscreen window would have been, frame
        // included.
        return Opened(
            OpenWindow(SDL_WINDOW_RESIZABLE, nullptr, mode == WindowMode::FallbackWindow));
    }
    if (mode == WindowMode::DesktopFullscreen) {
        // The display keeps the desktop's mode: there is no mode to record or to give back.
        SDL_ShowCursor(SDL_DISABLE);
        return Opened(OpenWindow(SDL_WINDOW_FULLSCREEN_DESKTOP, nullptr, false));
    }
    SDL_DisplayMode displayMode{};
    if (!FindExactMode(width, height, &displayMode)) {
        // Nothing was taken: there is nothing to give back.
        mode = WindowMode::Windowed;
        return WindowOpening::ModeRefused;
    }
    if (IsDriver("x11")) {
        JoinDesktopModeRecord(ScreenSize{width, height});
    }
    SDL_ShowCursor(SDL_DISABLE);
    if (!OpenWindow(SDL_WINDOW_FULLSCREEN, &displayMode, false)) {
        return WindowOpening::Failed;
    }
    // A fullscreen window switches the display into its mode when it is shown; a display that
    // listed the mode may still refuse it then.
    if (!DisplayIsInMode(window, width, height) && !IsScaledFullscreen(window, width, height)) {
        DestroyGameWindow();
        mode = WindowMode::Windowed;
        return WindowOpening::ModeRefused;
    }
    return WindowOpening::Opened;
}

bool GameWindow::OpenWindow(Uint32 modeFlags, const SDL_DisplayMode* displayMode,
                            bool fitOuterSize) {
    SetWindowHeld(true);
    window = SDL_CreateWindow(title, 0, 0, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | modeFlags);
    if (window == nullptr) {
        ReportFailedStep("creating the window", SDL_GetError());
        DestroyGameWindow();
        return false;
    }
    SDL_DisableScreenSaver();
    if (displayMode != nullptr && SDL_SetWindowDisplayMode(window, displayMode) != 0) {
        ReportFailedStep("choosing the fullscreen display mode", SDL_GetError());
        DestroyGameWindow();
        return false;
    }
    renderContext = SDL_GL_CreateContext(window);
    if (renderContext == nullptr) {
        ReportFailedStep("creating the OpenGL context", SDL_GetError());
        DestroyGameWindow();
        return false;
    }
    if (SDL_GL_MakeCurrent(window, renderContext) != 0) {
        ReportFailedStep("making the OpenGL context current", SDL_GetError());
        DestroyGameWindow();
        return false;
    }
    // The driver's vertical sync stays as on Windows, where an interval of 1 is the default: a
    // swap waits for the display's refresh where the driver syncs; elsewhere the loop paces.
    SDL_GL_SetSwapInterval(1);

    SDL_ShowWindow(window);
    if ((modeFlags & SDL_WINDOW_FULLSCREEN) == 0) {
        PlaceFramedWindow(window, width, height, fitOuterSize);
    } else if ((modeFlags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) {
        CoverDisplayWithoutWindowManager(window);
    }
    isVisible = true;
    ResizeView(width, height);
    return true;
}

void GameWindow::DestroyGameWindow() {
    if (window != nullptr) {
        SDL_GL_MakeCurrent(window, nullptr);
        if (renderContext != nullptr) {
            SDL_GL_DeleteContext(renderContext);
            renderContext = nullptr;
        }
        // Destroying a fullscreen window gives the display its desktop mode back.
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_EnableScreenSaver();
    }
    if (IsFullscreen(mode)) {
        // SDL gives back the mode it found at its start, which another copy of the game may
        // have set.
        LeaveDesktopModeRecord();
        SDL_ShowCursor(SDL_ENABLE);
    }
    SetWindowHeld(false);
}

// Fault mended: see docs/behaviour.md, "The desktop fullscreen covers the display after a window
// manager ended".
void ReadDrawableSize(SDL_Window* window, int* width, int* height) {
    SDL_GL_GetDrawableSize(window, width, height);
    ReadServerWindowSize(window, width, height);
}
