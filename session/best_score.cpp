// The best score's policy: read once at start, and at each game's end compared under the lock with
// what the file holds at that moment, so that the higher of two games ending at once stays. The
// game's end runs inside a frame, so it allocates nothing: fixed buffers for the file's bytes, its
// new text and the problem line.
#include "session/best_score.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "canvas/decimal_text.h"
#include "session/asset_build.h"
#include "session/file_errors.h"
#include "session/shell_services.h"

namespace {

constexpr int NoBest = -1;
constexpr char NotAScore[] =
    "is not a best score (one number from 0 to 2147483647, then a newline)";
constexpr char CountsAsNone[] = "it counts as no best score";
constexpr char StaysAsItWas[] = "the best score stays as it was";

// The highest score the run knows of: stored in the file or scored in this run.
int runsBest = NoBest;
// What the run knew before the game that ended, which a new best beats.
int bestBeforeGame = NoBest;
// One problem line for each game's end, however often its drop scores after it.
bool toldThisGame = false;
// A line names the place, which may be a long path.
char problemLine[4352];

void TellProblem(const char* what, const char* why, const char* outcome) {
    std::snprintf(problemLine, sizeof problemLine, "%s: %s%s%s; %s", BestScorePlace(), what,
                  why[0] != '\0' ? ": " : "", why, outcome);
    ReportBestScoreProblem(problemLine);
}

bool IsMissingFile(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// The file's best score, or NoBest for none; why there is none is told when tell says so.
int ReadStoredBest(bool tell) {
    char bytes[BestScoreFileLimit + 1];
    size_t size = 0;
    errno = 0;
    if (!ReadBestScore(bytes, sizeof bytes, size)) {
        const int error = errno != 0 ? errno : EIO;
        if (tell && !IsMissingFile(error)) {
            TellProblem("cannot be read", FileErrorText(error), CountsAsNone);
        }
        return NoBest;
    }
    int best = NoBest;
    const char* fault = BestScoreFault(bytes, size, best);
    if (fault != nullptr) {
        if (tell) {
            TellProblem(fault, "", CountsAsNone);
        }
        return NoBest;
    }
    return best;
}

// Writes the score over the file; a failure is told once for the game.
void WriteBest(int score) {
    char text[DecimalTextCapacity + 1];
    char* end = WriteDecimal(score, text);
    *end++ = '\n';
    errno = 0;
    if (!ReplaceBestScore(text, static_cast<size_t>(end - text)) && !toldThisGame) {
        toldThisGame = true;
        TellProblem("cannot be written", FileErrorText(errno != 0 ? errno : EIO), StaysAsItWas);
    }
}

}  // namespace

void StartBestScore(bool keep) {
    if (!keep) {
        return;
    }
    keepEndedGameScore = KeepEndedGameScore;
    UseBestScoreLabel(true);
    runsBest = NoBest;
    if (BestScorePlace()[0] == '\0') {
        ReportBestScoreProblem(
            "quenvel2: there is no place to keep the best score; the game shows this run's best");
        return;
    }
    runsBest = ReadStoredBest(true);
}

void KeepEndedGameScore(int score, bool gameJustEnded) {
    if (gameJustEnded) {
        bestBeforeGame = runsBest;
        toldThisGame = false;
    }
    if (BestScorePlace()[0] != '\0') {
        errno = 0;
        if (LockBestScore()) {
            const int stored = ReadStoredBest(false);
            if (gameJustEnded) {
                bestBeforeGame = std::max(bestBeforeGame, stored);
            }
            if (score > stored) {
                WriteBest(score);
            }
            UnlockBestScore();
            runsBest = std::max(runsBest, stored);
        } else if (!toldThisGame) {
            toldThisGame = true;
            const char* why = FileErrorText(errno != 0 ? errno : EIO);
            TellProblem("cannot be written, as its lock cannot be had", why, StaysAsItWas);
        }
    }
    runsBest = std::max(runsBest, score);
    RefreshBestScoreLabel(runsBest, score > bestBeforeGame);
}

const char* BestScoreFault(const char* bytes, size_t size, int& best) {
    if (size > BestScoreFileLimit) {
        return "is larger than 64 bytes, too large to hold a best score";
    }
    if (std::memchr(bytes, '\0', size) != nullptr) {
        return "holds a NUL byte, which no best score has";
    }
    const size_t digits = size > 0 && bytes[size - 1] == '\n' ? size - 1 : size;
    if (digits == 0) {
        return NotAScore;
    }
    long long value = 0;
    for (size_t at = 0; at < digits; ++at) {
        if (bytes[at] < '0' || bytes[at] > '9') {
            return NotAScore;
        }
        value = value * 10 + (bytes[at] - '0');
        if (value > INT_MAX) {
            return "holds a number above 2147483647, the highest best score";
        }
    }
    best = static_cast<int>(value);
    return nullptr;
}
