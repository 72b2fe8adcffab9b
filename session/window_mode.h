// How a pass's window takes the screen.
#pragma once

enum class WindowMode {
    // A 640x480 window.
    Windowed,
    // Fullscreen with the display switched to 640x480, and back to the desktop's mode after.
    SwitchedFullscreen,
    // Fullscreen at the desktop's own mode, the scene letterboxed; the display's mode never
    // changes.
    DesktopFullscreen,
    // The window in place of a refused switch: 640x480 frame included, as the fullscreen window
    // would have been, the scene letterboxed in its smaller client area.
    FallbackWindow,
};

// True for the modes whose window covers the screen and hides the cursor.
constexpr bool IsFullscreen(WindowMode mode) {
    return mode == WindowMode::SwitchedFullscreen || mode == WindowMode::DesktopFullscreen;
}
