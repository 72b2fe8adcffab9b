// The best score kept on disk with [game] best = on: read at start, compared with what is stored
// and replaced when a game ends, and told under the game-over message. The platform keeps the file
// (shell_services.h); when to read and write it, and what a bad file means, is said here once.
#pragma once

#include <cstddef>

// The most bytes a best score's file may hold; one more is read to tell a larger file.
constexpr size_t BestScoreFileLimit = 64;

// With keep, reads the stored best score, telling a missing place or a bad file in one problem
// line (a bad file counts as no best score, and the next game's end replaces it), and from then on
// keeps the score of each game that ends; without, nothing is read, written or shown.
void StartBestScore(bool keep);

// The score of the game that has ended, first as it ended (gameJustEnded), then again after each
// point that the drop which ended it still scores: under the copies' lock, compared with what the
// file holds now and written only when higher, or when the file holds no best score. The label
// then tells the run's best: the higher of what the file held and what this run scored, so that a
// write that failed (told in one problem line for the game) still shows this run's best; and
// "New best" when this game beat every best score the run knew of before it.
void KeepEndedGameScore(int score, bool gameJustEnded);

// What the end of a game calls to keep its score: KeepEndedGameScore once StartBestScore keeps
// one, else nullptr. It is held by label_notifications.cpp, so that programs without a shell's
// file link the notifications alone.
extern void (*keepEndedGameScore)(int score, bool gameJustEnded);

// What is wrong with the bytes of a best score's file, in the words of its problem line; nullptr
// when they hold one decimal from 0 to 2147483647 followed by at most one newline, its value then
// in best.
const char* BestScoreFault(const char* bytes, size_t size, int& best);
