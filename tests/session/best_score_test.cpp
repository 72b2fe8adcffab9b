// Tests of the best score's policy on the Linux shell's store in a real folder: a bad file in each
// way told in one line and counted as none, only a higher score written, a failed write told once,
// a child writing ever higher scores killed 500 times, and two copies racing through 1,000 games.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fake_shell.h"
#include "scratch_directory.h"
#include "session/best_score.h"

namespace {

class BestScoreTest : public testing::Test {
protected:
    ScratchDirectory scratch;
    std::string folder = scratch.Path() + "/quenvel2";
    std::string path = folder + "/best-score";

    void SetUp() override {
        fakeShell = FakeShell{};
        fakeShell.bestScoreFile = BestScoreFileAt(path);
        std::filesystem::create_directories(folder);
    }

    void TearDown() override { keepEndedGameScore = nullptr; }

    // The lines told since the last look.
    std::vector<std::string> Told() { return std::exchange(fakeShell.bestScoreProblems, {}); }

    // What is left in the folder beside the file and its lock.
    std::vector<std::string> LeftBeside() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name != "best-score" && name != "best-score.lock") {
                names.push_back(name);
            }
        }
        return names;
    }
};

struct BadFile {
    const char* name;
    // The file's bytes; or what stands at its place instead.
    std::string bytes;
    enum { Bytes, Folder, Fifo, Unreadable } kind;
    // What the line says after the place; "" for a file that holds a best score.
    const char* told;
};

constexpr char NotAScore[] =
    "is not a best score (one number from 0 to 2147483647, then a newline); it counts as no best "
    "score";

const BadFile BadFiles[] = {
    {"Score", "12\n", BadFile::Bytes, ""},
    {"ScoreWithoutNewline", "12", BadFile::Bytes, ""},
    {"Zero", "0\n", BadFile::Bytes, ""},
    {"Highest", "2147483647\n", BadFile::Bytes, ""},
    {"SixtyFourBytes", std::string(62, '0') + "7\n", BadFile::Bytes, ""},
    {"Empty", "", BadFile::Bytes, NotAScore},
    {"NewlineAlone", "\n", BadFile::Bytes, NotAScore},
    {"TwoNewlines", "12\n\n", BadFile::Bytes, NotAScore},
    {"CarriageReturn", "12\r\n", BadFile::Bytes, NotAScore},
    {"Negative", "-1\n", BadFile::Bytes, NotAScore},
    {"Spaces", " 12 \n", BadFile::Bytes, NotAScore},
    {"TwoNumbers", "12\n13\n", BadFile::Bytes, NotAScore},
    {"Words", "twelve\n", BadFile::Bytes, NotAScore},
    {"AboveTheHighest", "2147483648\n", BadFile::Bytes,
     "holds a number above 2147483647, the highest best score; it counts as no best score"},
    {"SixtyFiveBytes", std::string(63, '0') + "7\n", BadFile::Bytes,
     "is larger than 64 bytes, too large to hold a best score; it counts as no best score"},
    {"Nul", std::string("1\0\n", 3), BadFile::Bytes,
     "holds a NUL byte, which no best score has; it counts as no best score"},
    {"Folder", "", BadFile::Folder, "cannot be read: Is a directory; it counts as no best score"},
    {"Fifo", "", BadFile::Fifo,
     "cannot be read: it is not a regular file; it counts as no best score"},
    {"Unreadable", "", BadFile::Unreadable,
     "cannot be read: Input/output error; it counts as no best score"},
};

class BadFileTest : public BestScoreTest, public testing::WithParamInterface<BadFile> {};

// Each file in its place at start: one line naming it and what is wrong, or none for a sound one;
// a game's end then writes a score of 0 where the file counted as none, and only there.
TEST_P(BadFileTest, IsToldInOneLineAndCountsAsNone) {
    const BadFile& bad = GetParam();
    switch (bad.kind) {
        case BadFile::Bytes:
            WriteWholeFile(path, bad.bytes);
            break;
        case BadFile::Folder:
            std::filesystem::create_directory(path);
            break;
        case BadFile::Fifo:
            // Never opened to wait for a writer: the test would hang here.
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
            break;
        case BadFile::Unreadable:
            // Opens as a regular file, and every read of it fails, even for root.
            ASSERT_EQ(symlink("/proc/self/mem", path.c_str()), 0);
            break;
    }
    StartBestScore(true);
    const std::vector<std::string> told = Told();
    if (bad.told[0] == '\0') {
        EXPECT_TRUE(told.empty()) << told.front();
    } else {
        EXPECT_EQ(told, std::vector<std::string>{path + ": " + bad.told});
    }

    KeepEndedGameScore(0, true);
    if (bad.kind == BadFile::Folder) {
        EXPECT_EQ(Told(),
                  std::vector<std::string>{path + ": cannot be written: Is a directory; the best "
                                                  "score stays as it was"});
        EXPECT_TRUE(std::filesystem::is_directory(path));
    } else {
        EXPECT_TRUE(Told().empty());
        EXPECT_EQ(ReadWholeFile(path), bad.told[0] == '\0' ? bad.bytes : "0\n");
    }
    EXPECT_TRUE(LeftBeside().empty());
}

INSTANTIATE_TEST_SUITE_P(EachFile, BadFileTest, testing::ValuesIn(BadFiles),
                         [](const auto& file) { return std::string(file.param.name); });

TEST_F(BestScoreTest, AGamesEndWritesOnlyAHigherScore) {
    StartBestScore(true);
    EXPECT_FALSE(std::filesystem::exists(path));
    KeepEndedGameScore(5, true);
    EXPECT_EQ(ReadWholeFile(path), "5\n");
    KeepEndedGameScore(3, true);
    EXPECT_EQ(ReadWholeFile(path), "5\n");
    // Another copy's game ended higher meanwhile: the file is compared as it is now.
    WriteWholeFile(path, "50\n");
    KeepEndedGameScore(20, true);
    EXPECT_EQ(ReadWholeFile(path), "50\n");
    // The drop that ended the game still scores.
    KeepEndedGameScore(51, true);
    KeepEndedGameScore(52, false);
    KeepEndedGameScore(53, false);
    EXPECT_EQ(ReadWholeFile(path), "53\n");
    EXPECT_TRUE(Told().empty());
    EXPECT_TRUE(LeftBeside().empty());
}

// The folder cannot be made (a file stands in its place): each game's end is told in one line,
// however often its drop scores after it, and nothing is written.
TEST_F(BestScoreTest, AGamesEndThatCannotWriteIsToldOnce) {
    fakeShell.bestScoreFile = BestScoreFileAt(scratch.Path() + "/notes/quenvel2/best-score");
    WriteWholeFile(scratch.Path() + "/notes", "the player's notes\n");
    StartBestScore(true);
    EXPECT_TRUE(Told().empty());
    KeepEndedGameScore(5, true);
    KeepEndedGameScore(6, false);
    const std::string line = scratch.Path() +
                             "/notes/quenvel2/best-score: cannot be written, as its lock cannot be "
                             "had: Not a directory; the best score stays as it was";
    EXPECT_EQ(Told(), std::vector<std::string>{line});
    KeepEndedGameScore(2, true);
    EXPECT_EQ(Told(), std::vector<std::string>{line});
    EXPECT_EQ(ReadWholeFile(scratch.Path() + "/notes"), "the player's notes\n");
}

TEST_F(BestScoreTest, NoPlaceIsToldAtStartAndNothingIsWritten) {
    fakeShell.bestScoreFile = BestScoreFileAt("");
    StartBestScore(true);
    EXPECT_EQ(Told(), std::vector<std::string>{"quenvel2: there is no place to keep the best "
                                               "score; the game shows this run's best"});
    KeepEndedGameScore(5, true);
    EXPECT_TRUE(Told().empty());
}

TEST_F(BestScoreTest, OffReadsAndKeepsNothing) {
    WriteWholeFile(path, "not a score");
    StartBestScore(false);
    EXPECT_TRUE(Told().empty());
    EXPECT_EQ(keepEndedGameScore, nullptr);
}

// The file as read by another process: its value, or -1 when it holds none.
int StoredValue(const std::string& path) {
    const std::string text = ReadWholeFile(path);
    int value = -1;
    return BestScoreFault(text.data(), text.size(), value) == nullptr ? value : -1;
}

// A child ends games with ever higher scores, from one above what the file holds, until killed at
// a random moment; after each kill the file holds one whole score at least as high as before.
TEST_F(BestScoreTest, AKilledWriterLeavesAWholeScoreEachOf500Times) {
    constexpr int Kills = 500;
    std::mt19937 random(30);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    int before = -1;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StartBestScore(true);
            for (int score = StoredValue(path) + 1;; ++score) {
                KeepEndedGameScore(score, true);
            }
        }
        usleep(static_cast<useconds_t>(microseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string text = ReadWholeFile(path);
        if (before >= 0 || std::filesystem::exists(path)) {
            const int value = StoredValue(path);
            ASSERT_GE(value, std::max(before, 0)) << "after kill " << kill << ": '" << text << "'";
            ASSERT_EQ(text, std::to_string(value) + "\n") << "after kill " << kill;
            before = value;
        }
    }
    std::printf("%d kills; the file holds %d\n", Kills, before);
    // What the killed children left beside the file goes with the next game's end.
    StartBestScore(true);
    KeepEndedGameScore(0, true);
    EXPECT_TRUE(LeftBeside().empty());
    EXPECT_TRUE(Told().empty());
}

// Two copies end 500 games each at once with rising random scores, each checking before every end
// that the file holds no less than it wrote: at the end it holds the highest score of all.
TEST_F(BestScoreTest, TwoCopiesRacing1000GamesKeepTheHighest) {
    constexpr int Games = 500;
    auto scores = [](unsigned seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> noise(0, 40);
        std::vector<int> list;
        for (int game = 0; game < Games; ++game) {
            list.push_back(game * 2 + noise(random));
        }
        return list;
    };
    pid_t children[2];
    for (unsigned copy = 0; copy < 2; ++copy) {
        children[copy] = fork();
        ASSERT_GE(children[copy], 0);
        if (children[copy] == 0) {
            StartBestScore(true);
            int highest = -1;
            int lost = 0;
            for (int score : scores(copy + 1)) {
                lost += StoredValue(path) < highest ? 1 : 0;
                KeepEndedGameScore(score, true);
                highest = std::max(highest, score);
            }
            _exit(lost == 0 && fakeShell.bestScoreProblems.empty() ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy lost a value";
    }
    const std::vector<int> first = scores(1);
    const std::vector<int> second = scores(2);
    const int highest = std::max(*std::max_element(first.begin(), first.end()),
                                 *std::max_element(second.begin(), second.end()));
    EXPECT_EQ(ReadWholeFile(path), std::to_string(highest) + "\n");
    EXPECT_TRUE(LeftBeside().empty());
}

}  // namespace
