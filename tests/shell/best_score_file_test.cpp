// Tests of the Linux shell's best score file against a real folder: its place, its replacement
// whole, the lock, and every system call of a replacement failing in turn with the old file left
// byte for byte and nothing of the game's left beside it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "failing_calls.h"
#include "scratch_directory.h"
#include "shell/sdl/best_score_file.h"

namespace {

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

const std::set<std::string> FileAndLock = {"best-score", "best-score.lock"};

class BestScoreFileTest : public testing::Test {
protected:
    ScratchDirectory scratch;
    // Under a state folder that is not there yet, as on a first run.
    std::string folder = scratch.Path() + "/state/quenvel2";
    BestScoreFile file = BestScoreFileAt(folder + "/best-score");

    void TearDown() override {
        FaultWasMet();
        WriteInDribbles(false);
        UnlockBestScoreFile(file);
    }

    bool Replace(const std::string& text) {
        return ReplaceBestScoreFile(file, text.data(), text.size());
    }

    // The file as it stands before a write that is to fail.
    void HoldOldFile() {
        ASSERT_TRUE(LockBestScoreFile(file));
        ASSERT_TRUE(Replace("41\n"));
    }
};

TEST_F(BestScoreFileTest, AnAbsoluteXdgStateHomeElseHomesLocalState) {
    const struct {
        const char* xdgStateHome;
        const char* home;
        const char* path;
    } cases[] = {
        {"/xdg", "/home/p", "/xdg/quenvel2/best-score"},
        {nullptr, "/home/p", "/home/p/.local/state/quenvel2/best-score"},
        {"", "/home/p", "/home/p/.local/state/quenvel2/best-score"},
        {"relative/state", "/home/p", "/home/p/.local/state/quenvel2/best-score"},
        {nullptr, nullptr, ""},
        {"relative", "", ""},
    };
    for (const auto& entry : cases) {
        const BestScoreFile placed = BestScoreFileFor(entry.xdgStateHome, entry.home);
        EXPECT_EQ(placed.path, entry.path) << (entry.xdgStateHome ? entry.xdgStateHome : "(unset)");
        if (placed.path[0] != '\0') {
            EXPECT_EQ(placed.lockPath, placed.folder + "/best-score.lock");
        }
    }
}

// The folders that are missing are made private; the file is the bytes and nothing else.
TEST_F(BestScoreFileTest, TheFirstWriteMakesThePrivateFoldersAndTheFileWhole) {
    ASSERT_TRUE(LockBestScoreFile(file));
    ASSERT_TRUE(Replace("7\n"));
    UnlockBestScoreFile(file);
    EXPECT_EQ(ReadWholeFile(file.path), "7\n");
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(scratch.Path() + "/state"), 0700u);
    EXPECT_EQ(ModeOf(file.path), 0600u);
    EXPECT_EQ(ModeOf(file.lockPath), 0600u);
    EXPECT_EQ(Names(folder), FileAndLock);

    char bytes[8];
    size_t size = 0;
    ASSERT_TRUE(ReadBestScoreFile(file, bytes, sizeof bytes, size));
    EXPECT_EQ(std::string(bytes, size), "7\n");
}

TEST_F(BestScoreFileTest, ShortAndInterruptedWritesStillWriteEveryByte) {
    ASSERT_TRUE(LockBestScoreFile(file));
    WriteInDribbles(true);
    ASSERT_TRUE(Replace("2147483647\n"));
    WriteInDribbles(false);
    EXPECT_EQ(ReadWholeFile(file.path), "2147483647\n");
}

// A link at the path is replaced by the file; what it pointed at is never written.
TEST_F(BestScoreFileTest, ALinkAtThePathIsReplacedAndItsTargetLeftAlone) {
    std::filesystem::create_directories(folder);
    const std::string target = scratch.Path() + "/notes";
    WriteWholeFile(target, "the player's notes\n");
    ASSERT_EQ(symlink(target.c_str(), file.path.c_str()), 0);
    ASSERT_TRUE(LockBestScoreFile(file));
    ASSERT_TRUE(Replace("9\n"));
    EXPECT_FALSE(std::filesystem::is_symlink(file.path));
    EXPECT_EQ(ReadWholeFile(file.path), "9\n");
    EXPECT_EQ(ReadWholeFile(target), "the player's notes\n");
}

TEST_F(BestScoreFileTest, AFolderAtThePathIsLeftAndTold) {
    std::filesystem::create_directories(file.path + "/kept");
    ASSERT_TRUE(LockBestScoreFile(file));
    EXPECT_FALSE(Replace("9\n"));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_TRUE(std::filesystem::is_directory(file.path + "/kept"));
    EXPECT_EQ(Names(folder), FileAndLock);
}

// A copy killed while it held the lock left its temporary file and its old file's stand-by; the
// next copy to take the lock removes them, and nothing else.
TEST_F(BestScoreFileTest, TheLockRemovesWhatAKilledCopyLeft) {
    std::filesystem::create_directories(folder);
    WriteWholeFile(folder + "/best-score.new-123-1", "5");
    WriteWholeFile(folder + "/best-score.old-123-2", "4\n");
    WriteWholeFile(folder + "/best-score.bak", "3\n");
    ASSERT_TRUE(LockBestScoreFile(file));
    EXPECT_EQ(Names(folder), (std::set<std::string>{"best-score.lock", "best-score.bak"}));
}

// The reads that could wait (a FIFO) or that are no file's are refused at once.
TEST_F(BestScoreFileTest, ReadingRefusesAtOnceWhatIsNoFile) {
    char bytes[65];
    size_t size = 0;
    EXPECT_FALSE(ReadBestScoreFile(file, bytes, sizeof bytes, size));
    EXPECT_EQ(errno, ENOENT);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(mkfifo(file.path.c_str(), 0600), 0);
    EXPECT_FALSE(ReadBestScoreFile(file, bytes, sizeof bytes, size));
    EXPECT_EQ(errno, EINVAL);
}

struct FailingCall {
    const char* name;
    Call call;
    int error;
    int skip;
    const char* pathEnd;
};

// Each call of a replacement in the order it comes, failing: the old file stays as it was.
const FailingCall ReplacementCalls[] = {
    {"OpenOfTheTemporaryFile", Call::Open, ENOSPC, 0, nullptr},
    {"Write", Call::Write, ENOSPC, 0, nullptr},
    {"FsyncOfTheTemporaryFile", Call::Fsync, EIO, 0, nullptr},
    {"CloseOfTheTemporaryFile", Call::Close, EIO, 0, nullptr},
    {"LinkOfTheStandby", Call::Linkat, EMLINK, 0, nullptr},
    {"Rename", Call::Rename, EACCES, 0, nullptr},
    {"OpenOfTheFolder", Call::Open, EMFILE, 0, "/quenvel2"},
    {"FsyncOfTheFolder", Call::Fsync, EIO, 1, nullptr},
};

class FailingReplacementTest : public BestScoreFileTest,
                               public testing::WithParamInterface<FailingCall> {};

TEST_P(FailingReplacementTest, LeavesTheOldFileAndNothingBesideIt) {
    HoldOldFile();
    const FailingCall& failing = GetParam();
    FailCall(failing.call, failing.error, failing.skip, failing.pathEnd);
    EXPECT_FALSE(Replace("42\n"));
    const int error = errno;
    ASSERT_TRUE(FaultWasMet());
    EXPECT_EQ(error, failing.error);
    EXPECT_EQ(ReadWholeFile(file.path), "41\n");
    EXPECT_EQ(Names(folder), FileAndLock);
    // And the next write goes through.
    EXPECT_TRUE(Replace("43\n"));
    EXPECT_EQ(ReadWholeFile(file.path), "43\n");
    EXPECT_EQ(Names(folder), FileAndLock);
}

INSTANTIATE_TEST_SUITE_P(EachCall, FailingReplacementTest, testing::ValuesIn(ReplacementCalls),
                         [](const auto& call) { return std::string(call.param.name); });

// A file system without hard links refuses the old file's stand-by; the file is replaced anyway.
TEST_F(BestScoreFileTest, AFolderWithoutHardLinksIsStillWritten) {
    HoldOldFile();
    FailCall(Call::Linkat, EPERM);
    EXPECT_TRUE(Replace("42\n"));
    ASSERT_TRUE(FaultWasMet());
    EXPECT_EQ(ReadWholeFile(file.path), "42\n");
    EXPECT_EQ(Names(folder), FileAndLock);
}

// A first write whose folder cannot be flushed leaves no file, as there was none.
TEST_F(BestScoreFileTest, AFirstWriteThatFailsLeavesNoFile) {
    ASSERT_TRUE(LockBestScoreFile(file));
    FailCall(Call::Fsync, EIO, 1);
    EXPECT_FALSE(Replace("42\n"));
    ASSERT_TRUE(FaultWasMet());
    EXPECT_EQ(Names(folder), (std::set<std::string>{"best-score.lock"}));
}

// Each call of taking the lock, failing: no lock is held and nothing is written.
const FailingCall LockCalls[] = {
    {"MkdirOfTheFolder", Call::Mkdir, EACCES, 0, nullptr},
    {"OpenOfTheLock", Call::Open, EROFS, 0, "best-score.lock"},
    {"Flock", Call::Flock, ENOLCK, 0, nullptr},
};

class FailingLockTest : public BestScoreFileTest,
                        public testing::WithParamInterface<FailingCall> {};

TEST_P(FailingLockTest, HoldsNoLock) {
    const FailingCall& failing = GetParam();
    FailCall(failing.call, failing.error, failing.skip, failing.pathEnd);
    EXPECT_FALSE(LockBestScoreFile(file));
    const int error = errno;
    ASSERT_TRUE(FaultWasMet());
    EXPECT_EQ(error, failing.error);
    EXPECT_EQ(file.lockDescriptor, -1);
    EXPECT_TRUE(LockBestScoreFile(file));
}

INSTANTIATE_TEST_SUITE_P(EachCall, FailingLockTest, testing::ValuesIn(LockCalls),
                         [](const auto& call) { return std::string(call.param.name); });

}  // namespace
