// Tests of where the Linux game looks for the player's own files, and how it opens them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "scratch_directory.h"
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

// Only a regular file is opened, and at once: a FIFO, with or without a writer holding it, or a
// device would hold the start until someone writes, so each is refused with the reason that the
// settings' problem line and the mappings' line give.
TEST(OpenRegularFileTest, OpensARegularFileAndRefusesAtOnceWhatIsNone) {
    ScratchDirectory scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const std::string file = scratch.Path() + "/settings.ini";
    std::ofstream(file) << "[keys]\n";
    const std::string fifo = scratch.Path() + "/fifo.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string heldFifo = scratch.Path() + "/held-fifo.ini";
    ASSERT_EQ(mkfifo(heldFifo.c_str(), 0600), 0);
    // A writer that never writes: a read would wait for it.
    const int writer = open(heldFifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const struct {
        const char* name;
        std::string path;
        int error;
    } cases[] = {
        {"a regular file", file, 0},
        {"a FIFO with a writer", heldFifo, EINVAL},
        {"a FIFO nobody writes to", fifo, EINVAL},
        {"a device", "/dev/zero", EINVAL},
        {"a folder", scratch.Path(), EISDIR},
        {"nothing there", scratch.Path() + "/missing.ini", ENOENT},
        {"below a file", file + "/settings.ini", ENOTDIR},
    };
    for (const auto& entry : cases) {
        errno = 0;
        std::FILE* opened = OpenRegularFile(entry.path.c_str());
        const int error = errno;
        if (entry.error != 0) {
            EXPECT_EQ(opened, nullptr) << entry.name;
            EXPECT_EQ(error, entry.error) << entry.name << ": " << std::strerror(error);
        } else {
            ASSERT_NE(opened, nullptr) << entry.name << ": " << std::strerror(error);
            char text[16] = {};
            EXPECT_EQ(std::fread(text, 1, sizeof text, opened), 7u) << entry.name;
            EXPECT_STREQ(text, "[keys]\n") << entry.name;
        }
        if (opened != nullptr) {
            std::fclose(opened);
        }
    }
    close(writer);
}

}  // namespace
