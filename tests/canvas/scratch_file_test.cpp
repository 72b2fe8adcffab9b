// The private scratch file of the picture load: made fresh in the temporary directory, mode 0600,
// holding the bytes, and gone once removed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "canvas/services.h"
#include "scratch_directory.h"

namespace {

const std::vector<uint8_t> someBytes = {0x42, 0x4d, 0x00, 0xff, 0x0a, 0x0d, 0x1a};

TEST(ScratchFile, IsANewFileOfTheBytesInTheTemporaryDirectory) {
    ScratchDirectory directory;
    // Declared after the directory, so TMPDIR is put back before the directory is deleted.
    TemporaryDirectoryOverride useIt(directory.Path().c_str());
    char path[512];
    ASSERT_TRUE(WriteScratchFile(someBytes.data(), someBytes.size(), path, sizeof path));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(std::string(path).rfind(directory.Path() + "/", 0), 0u) << path;

    // lstat does not follow links, so a symbolic link at the path would fail the regular-file
    // check.
    struct stat status {};
    ASSERT_EQ(lstat(path, &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    // The mask keeps the set-id and sticky bits too, so the mode must be exactly 0600.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> content{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(content, someBytes);

    char second[512];
    ASSERT_TRUE(WriteScratchFile(someBytes.data(), someBytes.size(), second, sizeof second));
    EXPECT_STRNE(path, second) << "a second file must not reuse the first one";

    RemoveScratchFile(path);
    RemoveScratchFile(second);
    EXPECT_TRUE(directory.IsEmpty());
}

TEST(ScratchFile, FailsWhereNoFileCanBeCreated) {
    // The first directory exists but takes no new files, the second does not exist.
    for (const char* unwritable : {"/proc", "/nonexistent-directory-of-quenvel2"}) {
        TemporaryDirectoryOverride useIt(unwritable);
        char path[512];
        EXPECT_FALSE(WriteScratchFile(someBytes.data(), someBytes.size(), path, sizeof path))
            << unwritable;
    }
}

TEST(ScratchFile, FailsWhenTheNameDoesNotFitAndLeavesNothingBehind) {
    ScratchDirectory directory;
    TemporaryDirectoryOverride useIt(directory.Path().c_str());
    // Eight bytes cannot hold even the directory's path, whose last part alone has 20 characters.
    char path[8];
    EXPECT_FALSE(WriteScratchFile(someBytes.data(), someBytes.size(), path, sizeof path));
    EXPECT_TRUE(directory.IsEmpty());
}

TEST(ScratchFile, UsesTmpWhenNoTemporaryDirectoryIsSet) {
    TemporaryDirectoryOverride unset(nullptr);
    char path[512];
    ASSERT_TRUE(WriteScratchFile(someBytes.data(), someBytes.size(), path, sizeof path));
    EXPECT_EQ(std::string(path).rfind("/tmp/", 0), 0u) << path;
    RemoveScratchFile(path);
    // access returns 0 for a path that exists, so any other result means the file is gone.
    EXPECT_NE(access(path, F_OK), 0);
}

}  // namespace
