// The settings file's problems as the player is told them, at most 20 of them at start.
#include "session/settings_report.h"

#include <algorithm>

namespace {

// Fault mended: see docs/behaviour.md, "At most 20 settings problems are told".
// The start tells no more than fit on a screen, in a box as on a terminal.
size_t ToldCount(const SettingsReport& report) {
    return std::min(report.problems.size(), MaxToldSettingsProblems);
}

// The line after the told problems; empty when every problem was told.
std::string MoreProblemsLine(const SettingsReport& report) {
    const size_t more = report.problems.size() - ToldCount(report);
    if (more == 0) {
        return {};
    }
    return "... and " + std::to_string(more) + (more == 1 ? " more problem" : " more problems");
}

}  // namespace

std::string SettingsProblemLine(std::string_view fileName, const SettingsProblem& problem) {
    std::string line(fileName);
    if (problem.lineNumber != 0) {
        line += ':';
        line += std::to_string(problem.lineNumber);
    }
    line += ": ";
    line += problem.what;
    return line;
}

std::vector<std::string> ToldSettingsProblemLines(const SettingsReport& report) {
    std::vector<std::string> lines;
    for (size_t index = 0; index < ToldCount(report); ++index) {
        lines.push_back(SettingsProblemLine(report.fileName, report.problems[index]));
    }
    if (std::string more = MoreProblemsLine(report); !more.empty()) {
        lines.push_back(std::move(more));
    }
    return lines;
}

// Fault mended: see docs/behaviour.md, "Settings problems are easy to read and to find".
// A box is narrow: the file's long name once, so that each line starts with the line it tells of.
std::string SettingsProblemsBoxText(const SettingsReport& report) {
    std::string text = "The settings file " + report.fileName + ":";
    for (size_t index = 0; index < ToldCount(report); ++index) {
        const SettingsProblem& problem = report.problems[index];
        text += problem.lineNumber != 0 ? "\nline " + std::to_string(problem.lineNumber) + ": "
                                        : std::string("\nit ");
        text += problem.what;
    }
    if (const std::string more = MoreProblemsLine(report); !more.empty()) {
        text += "\n" + more;
    }
    return text;
}
