// Whether the game's window systems can be reached at all, told before SDL's video starts.
#pragma once

// What the process's environment says of the displays; each nullptr as for an unset variable.
struct DisplayEnvironment {
    const char* display;
    const char* waylandDisplay;
    const char* waylandSocket;
    const char* xdgRuntimeDir;
};

// The environment of this process.
DisplayEnvironment ThisDisplayEnvironment();

// False when neither an X display is named nor a Wayland compositor listens where the Wayland
// client library would look: then neither of SDL's drivers the game asks for can start.
bool SomeDisplayIsReachable(const DisplayEnvironment& environment);

// The line that tells a player with no display what to do.
constexpr const char* NoDisplayText =
    "no display found: start the game from a desktop session, or set DISPLAY or WAYLAND_DISPLAY";
