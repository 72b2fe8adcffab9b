// The settings file's problems as the player is told them: lines that each name the file, or the
// file's name once above lines that each name their line, and the bound on how many are told.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session/settings.h"

// Told at start; the rest are counted in one line after them.
constexpr size_t MaxToldSettingsProblems = 20;

// The problems of one settings file, named as the player gave it or as the game found it.
struct SettingsReport {
    std::string fileName;
    std::vector<SettingsProblem> problems;
};

// "FILE:LINE: what", or "FILE: what" for the whole file: a line that stands alone on a terminal
// or in a log.
std::string SettingsProblemLine(std::string_view fileName, const SettingsProblem& problem);

// The lines the start tells on a stream: each problem's line, at most 20 of them, then "... and N
// more problems" for the rest.
std::vector<std::string> ToldSettingsProblemLines(const SettingsReport& report);

// The text of the one box the start shows: "The settings file FILE:", then a line for each problem,
// "line N: what" or "it what" for the whole file, at most 20 of them, then "... and N more
// problems"; the lines end in line feeds but the last.
std::string SettingsProblemsBoxText(const SettingsReport& report);
