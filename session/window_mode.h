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
};
