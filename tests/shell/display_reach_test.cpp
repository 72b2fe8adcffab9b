// Tests of which environments the Linux game counts as having no display at all, with real
// sockets: one a compositor would listen on, and one whose listener has gone.
#include "shell/sdl/display_reach.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "scratch_directory.h"

namespace {

// A Unix socket bound at the path; listening, or closed again so that only its file stays.
int BindSocketAt(const std::string& path, bool listens) {
    // Value-initialised to zero, and the copy below leaves the last byte of sun_path alone, so the
    // path ends in a null whatever its length.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    // The checks run in order and stop at the first failure, and listen is called only for the
    // live socket. Nothing ever accepts: a stream connect succeeds as soon as the socket listens.
    if (socketFd < 0 ||
        bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listens && listen(socketFd, 4) != 0)) {
        return -1;
    }
    // Closing a bound Unix socket leaves its file behind, so the path exists but a connect is
    // refused. The 0 means success here, not a descriptor to close.
    if (!listens) {
        close(socketFd);
        return 0;
    }
    return socketFd;
}

TEST(DisplayReachTest, NoDisplayIsNoXDisplayNamedAndNoCompositorListening) {
    ScratchDirectory scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const std::string runtime = scratch.Path();
    const std::string live = runtime + "/wayland-0";
    const int listener = BindSocketAt(live, true);
    ASSERT_GE(listener, 0);
    ASSERT_EQ(BindSocketAt(runtime + "/stale", false), 0);
    const char* dir = runtime.c_str();
    const struct {
        const char* name;
        // Filled in the order X display, WAYLAND_DISPLAY, handed-down Wayland connection, runtime
        // folder. Null stands for an unset variable, and the "all empty" row expects empty strings
        // to count the same.
        DisplayEnvironment environment;
        bool reachable;
    } cases[] = {
        {"nothing set", {nullptr, nullptr, nullptr, nullptr}, false},
        {"all empty", {"", "", "", ""}, false},
        {"an X display named", {":0", nullptr, nullptr, nullptr}, true},
        {"a Wayland connection handed down", {nullptr, nullptr, "3", nullptr}, true},
        {"wayland-0 listening in the runtime folder", {nullptr, nullptr, nullptr, dir}, true},
        {"WAYLAND_DISPLAY listening", {"", "wayland-0", nullptr, dir}, true},
        {"an absolute WAYLAND_DISPLAY without a runtime folder",
         {nullptr, live.c_str(), nullptr, nullptr},
         true},
        {"a relative WAYLAND_DISPLAY without a runtime folder",
         {nullptr, "wayland-0", nullptr, nullptr},
         false},
        {"a socket whose compositor has gone", {nullptr, "stale", nullptr, dir}, false},
        {"no socket of that name", {nullptr, "wayland-1", nullptr, dir}, false},
        {"a runtime folder that is missing", {nullptr, nullptr, nullptr, "/nonexistent"}, false},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(SomeDisplayIsReachable(entry.environment), entry.reachable) << entry.name;
    }
    // Closed only after the loop: the rows that expect wayland-0 to answer need a live listener.
    close(listener);
}

}  // namespace
