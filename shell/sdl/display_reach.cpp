// Whether the game's window systems can be reached at all, told before SDL's video starts.
#include "shell/sdl/display_reach.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

// The Wayland client library's rule: WAYLAND_DISPLAY, or wayland-0 when it is unset, names a
// socket in XDG_RUNTIME_DIR unless it is an absolute path; without XDG_RUNTIME_DIR only an
// absolute one is found. "" when no socket can be named.
std::string WaylandSocketPath(const DisplayEnvironment& environment) {
    const char* name = IsSet(environment.waylandDisplay) ? environment.waylandDisplay : "wayland-0";
    if (name[0] == '/') {
        return name;
    }
    if (!IsSet(environment.xdgRuntimeDir)) {
        return "";
    }
    return std::string(environment.xdgRuntimeDir) + "/" + name;
}

// A socket file whose compositor has ended is still there; only a connection tells it listens.
bool SomeoneListensAt(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) {
        return false;
    }
    const bool listens =
        connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(connection);
    return listens;
}

}  // namespace

DisplayEnvironment ThisDisplayEnvironment() {
    return {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("WAYLAND_SOCKET"),
            std::getenv("XDG_RUNTIME_DIR")};
}

// An X display that is named but does not answer is left to SDL, which names the failure; so is a
// connection handed down in WAYLAND_SOCKET.
bool SomeDisplayIsReachable(const DisplayEnvironment& environment) {
    return IsSet(environment.display) || IsSet(environment.waylandSocket) ||
           SomeoneListensAt(WaylandSocketPath(environment));
}
