// Tests of the Windows game's best-score file on Wine's real file system: its place, its folder
// and lock, and its replacement whole, also past a stale temporary file and while another program
// holds it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "shell/win32/best_score_file.h"
#include "shell/win32/wide_text.h"

namespace {

// Each case in a folder of its own in the working directory, which the folder's name says.
class BestScoreFileTest : public ::testing::Test {
protected:
    // Only works out names and creates nothing, so a case can start without the folder, make it
    // with MakeFolder or put a file in its place.
    void SetUp() override {
        wchar_t here[MAX_PATH];
        ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, here), 0u);
        folder = std::wstring(here) + L"\\" +
                 WideFromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        file = BestScoreFileAt(Utf8FromWide(folder) + "\\best-score.txt");
    }
    // Runs after every case, also those that never took the lock or have already released it.
    void TearDown() override { UnlockBestScoreFile(file); }

    // CreateDirectoryW fails if the folder exists, so the working directory must hold none of this
    // name from an earlier run.
    void MakeFolder() { ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr)); }

    std::wstring In(const std::wstring& name) const { return folder + L"\\" + name; }

    static void WriteFileAt(const std::wstring& at, const std::string& bytes) {
        // CREATE_ALWAYS empties a file that is already there, so a second call replaces the bytes
        // instead of adding to them.
        const HANDLE file = CreateFileW(at.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        // Closed before the count is checked, because a failing ASSERT returns at once and would
        // leave the handle open.
        CloseHandle(file);
        ASSERT_EQ(written, bytes.size());
    }

    std::string Held(const std::wstring& name) const {
        const HANDLE opened = CreateFileW(In(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                          OPEN_EXISTING, 0, nullptr);
        // Any failure to open gives this text, not just a missing file; a handle still open for
        // writing elsewhere would do it too, as only reading is shared.
        if (opened == INVALID_HANDLE_VALUE) {
            return "(no file)";
        }
        char bytes[128];
        DWORD read = 0;
        ReadFile(opened, bytes, sizeof bytes, &read, nullptr);
        CloseHandle(opened);
        return std::string(bytes, read);
    }

    // The names in the folder, sorted.
    std::vector<std::string> NamesInFolder() const {
        std::vector<std::string> names;
        WIN32_FIND_DATAW found;
        const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) {
            return names;
        }
        // FindFirstFileW has already delivered the first entry, so the body runs before
        // FindNextFileW is asked for more.
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") {
                names.push_back(Utf8FromWide(name));
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
        // The file system promises no order, and the cases compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::wstring folder;
    BestScoreFile file;
};

using Names = std::vector<std::string>;

TEST_F(BestScoreFileTest, ThePlaceIsInLocalAppDataAndNoneWithoutIt) {
    ASSERT_TRUE(SetEnvironmentVariableW(L"LOCALAPPDATA", L"C:\\users\\J\u00f6rg\\AppData\\Local"));
    EXPECT_EQ(DefaultBestScorePath(),
              "C:\\users\\J\xc3\xb6rg\\AppData\\Local\\Quenvel2\\best-score.txt");
    ASSERT_TRUE(SetEnvironmentVariableW(L"LOCALAPPDATA", L""));
    EXPECT_EQ(DefaultBestScorePath(), "");
    ASSERT_TRUE(SetEnvironmentVariableW(L"LOCALAPPDATA", nullptr));
    EXPECT_EQ(DefaultBestScorePath(), "");
}

TEST_F(BestScoreFileTest, ReadingGivesTheBytesUpToTheBufferOrWhyNot) {
    char bytes[8];
    size_t size = 99;
    errno = 0;
    EXPECT_FALSE(ReadBestScoreFile(file, bytes, sizeof bytes, size));
    EXPECT_EQ(errno, ENOENT);
    MakeFolder();
    WriteFileAt(In(L"best-score.txt"), "42\n");
    ASSERT_TRUE(ReadBestScoreFile(file, bytes, sizeof bytes, size));
    EXPECT_EQ(std::string(bytes, size), "42\n");
    // Ten bytes against a buffer of eight: the read still succeeds and gives the first eight,
    // 12345678.
    WriteFileAt(In(L"best-score.txt"), "123456789\n");
    ASSERT_TRUE(ReadBestScoreFile(file, bytes, sizeof bytes, size));
    EXPECT_EQ(std::string(bytes, size), "12345678");
    // A folder now takes the file's name, to tell "cannot be read as a file" from "not there".
    ASSERT_TRUE(DeleteFileW(In(L"best-score.txt").c_str()));
    ASSERT_TRUE(CreateDirectoryW(In(L"best-score.txt").c_str(), nullptr));
    EXPECT_FALSE(ReadBestScoreFile(file, bytes, sizeof bytes, size));
    EXPECT_EQ(errno, EISDIR);
    // No place at all: nothing is read, made or written anywhere.
    BestScoreFile none = BestScoreFileAt("");
    EXPECT_FALSE(ReadBestScoreFile(none, bytes, sizeof bytes, size));
    EXPECT_FALSE(LockBestScoreFile(none));
    EXPECT_FALSE(ReplaceBestScoreFile(none, "1\n", 2));
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(BestScoreFileTest, TheLockMakesTheFolderAndEachReplacementLeavesItsBytesAlone) {
    // No MakeFolder before this: taking the lock has to create the folder.
    ASSERT_TRUE(LockBestScoreFile(file));
    ASSERT_TRUE(ReplaceBestScoreFile(file, "7\n", 2));
    EXPECT_EQ(Held(L"best-score.txt"), "7\n");
    // Eleven bytes: the ten digits of the largest 32-bit signed score and the newline.
    ASSERT_TRUE(ReplaceBestScoreFile(file, "2147483647\n", 11));
    UnlockBestScoreFile(file);
    EXPECT_EQ(Held(L"best-score.txt"), "2147483647\n");
    // The lock file stays after the unlock, and no temporary file is left from either replacement.
    EXPECT_EQ(NamesInFolder(), (Names{"best-score.lock", "best-score.txt"}));
}

TEST_F(BestScoreFileTest, ALockHeldByAnotherCopyIsWaitedFor) {
    MakeFolder();
    // Opened with reading and writing shared, so the copy can open the lock file as well; only the
    // byte lock below holds it back.
    const HANDLE other =
        CreateFileW(In(L"best-score.lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    OVERLAPPED start{};
    ASSERT_TRUE(LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &start));
    // Another copy of the game, with names of its own.
    BestScoreFile copy = BestScoreFileAt(file.place);
    // The thread works on a pointer to the local copy, which therefore has to live until the
    // thread has ended.
    const HANDLE taker = CreateThread(
        nullptr, 0,
        [](void* copyFile) -> DWORD {
            return LockBestScoreFile(*static_cast<BestScoreFile*>(copyFile)) ? 1 : 0;
        },
        &copy, 0, nullptr);
    ASSERT_NE(taker, nullptr);
    // A store that took the lock at once, or gave up, has ended its thread by now.
    EXPECT_EQ(WaitForSingleObject(taker, 300), static_cast<DWORD>(WAIT_TIMEOUT));
    // The same zeroed OVERLAPPED names the same range as the lock did, one byte at offset 0.
    UnlockFileEx(other, 0, 1, 0, &start);
    CloseHandle(other);
    // The long limit only keeps a stuck lock from hanging the run; normally the thread ends soon
    // after the release.
    ASSERT_EQ(WaitForSingleObject(taker, 60000), WAIT_OBJECT_0);
    DWORD taken = 0;
    GetExitCodeThread(taker, &taken);
    CloseHandle(taker);
    EXPECT_EQ(taken, 1u);
    UnlockBestScoreFile(copy);
}

TEST_F(BestScoreFileTest, ATemporaryNameThatAFileHoldsIsPassedOver) {
    MakeFolder();
    // Temporary names carry the process id and a counter, so with 0 and 1 taken the replacement
    // has to go on to another number.
    const std::wstring stem = L"best-score-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    WriteFileAt(In(stem + L"0.tmp"), "a copy's leftover");
    WriteFileAt(In(stem + L"1.tmp"), "another");
    ASSERT_TRUE(ReplaceBestScoreFile(file, "5\n", 2));
    EXPECT_EQ(Held(L"best-score.txt"), "5\n");
    EXPECT_EQ(Held(stem + L"0.tmp"), "a copy's leftover");
    EXPECT_EQ(Held(stem + L"1.tmp"), "another");
    // The two leftovers and the score file: the temporary file used has become the score file.
    EXPECT_EQ(NamesInFolder().size(), 3u);
}

// Opened without FILE_SHARE_DELETE, as a scanner or an editor may hold it, the file cannot be
// replaced: the move is tried again, about half a second, then gives up cleanly.
TEST_F(BestScoreFileTest, AFileHeldByAnotherProgramIsTriedAgainThenLeftWhole) {
    MakeFolder();
    WriteFileAt(In(L"best-score.txt"), "3\n");
    const HANDLE reader =
        CreateFileW(In(L"best-score.txt").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    const ULONGLONG started = GetTickCount64();
    errno = 0;
    EXPECT_FALSE(ReplaceBestScoreFile(file, "9\n", 2));
    EXPECT_EQ(errno, EACCES);
    // The bound sits below the half second of retries to leave room for the tick count's coarse
    // steps.
    EXPECT_GE(GetTickCount64() - started, 400u) << "the move was not tried again";
    EXPECT_EQ(Held(L"best-score.txt"), "3\n");
    // Giving up removes the temporary file. There is no lock file either, as this case never takes
    // the lock.
    EXPECT_EQ(NamesInFolder(), (Names{"best-score.txt"}));
    CloseHandle(reader);
    ASSERT_TRUE(ReplaceBestScoreFile(file, "9\n", 2));
    EXPECT_EQ(Held(L"best-score.txt"), "9\n");
}

TEST_F(BestScoreFileTest, AFolderOrAFileInTheWrongPlaceFailsWithItsReasonAndNoTemporaryFile) {
    // A file where the folder should be: neither the folder nor the lock.
    WriteFileAt(folder, "");
    EXPECT_FALSE(LockBestScoreFile(file));
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_FALSE(ReplaceBestScoreFile(file, "4\n", 2));
    // The file has to go first, because MakeFolder needs the name free.
    ASSERT_TRUE(DeleteFileW(folder.c_str()));

    // A folder at the file's path stays a folder.
    MakeFolder();
    ASSERT_TRUE(CreateDirectoryW(In(L"best-score.txt").c_str(), nullptr));
    EXPECT_FALSE(ReplaceBestScoreFile(file, "4\n", 2));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_EQ(NamesInFolder(), (Names{"best-score.txt"}));
    // Masked, since the folder may carry other attribute bits too.
    EXPECT_EQ(GetFileAttributesW(In(L"best-score.txt").c_str()) & FILE_ATTRIBUTE_DIRECTORY,
              static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
}

}  // namespace
