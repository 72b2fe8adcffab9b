// Tests of where the Linux game looks for the player's own files.
#include <gtest/gtest.h>

#include "shell/sdl/settings_location.h"

namespace {

// Passes pairs of environment values to PlayerFilePath as plain arguments, so the real environment
// is neither read nor changed.
TEST(SettingsLocationTest, AnAbsoluteXdgConfigHomeElseHomesConfig) {
    // A value that does not start with a slash counts as unset, and ~ is not expanded: "~/xdg"
    // falls back to home. With no usable folder the path is empty.
    const struct {
        const char* xdgConfigHome;
        const char* home;
        const char* path;
    } cases[] = {
        {"/xdg", "/home/p", "/xdg/quenvel2/settings.ini"},
        {"/xdg", nullptr, "/xdg/quenvel2/settings.ini"},
        {nullptr, "/home/p", "/home/p/.config/quenvel2/settings.ini"},
        {"", "/home/p", "/home/p/.config/quenvel2/settings.ini"},
        {"relative/xdg", "/home/p", "/home/p/.config/quenvel2/settings.ini"},
        {"~/xdg", "/home/p", "/home/p/.config/quenvel2/settings.ini"},
        {nullptr, nullptr, ""},
        {"relative", "", ""},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(PlayerFilePath(entry.xdgConfigHome, entry.home, SettingsFileName), entry.path)
            << (entry.xdgConfigHome ? entry.xdgConfigHome : "(unset)") << " "
            << (entry.home ? entry.home : "(unset)");
    }
}

}  // namespace
