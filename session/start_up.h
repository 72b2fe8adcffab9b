// The run's start: the settings file read and joined with the command line, then the passes with
// those settings; or the settings file checked instead.
#pragma once

#include <cstdio>

#include "session/command_line.h"
#include "session/settings.h"

// The exit status of --check-settings for a file with problems (none is ExitAnswered).
constexpr int ExitSettingsProblems = 1;

// The run's settings: those of the file the command line names, else of the file at
// defaultSettingsPath ("" when the build has no default place), whose absence leaves the defaults
// silently; then --window or --fullscreen overrides the start. The file's problems are reported
// through ReportSettingsProblems, once. False, after one line on err, when --settings names a file
// that is not there: the run then ends with ExitBadCommandLine before any window.
bool ReadStartSettings(const CommandLine& commandLine, const char* defaultSettingsPath,
                       std::FILE* err, Settings& settings);

// Reads the settings file as ReadStartSettings does and prints every problem of it to out, one
// line each as the stream report words them, or one line saying that it has none or is not there;
// then closes out. Returns ExitAnswered for no problem, ExitSettingsProblems for some, and
// ExitBadCommandLine, after one line on err, for a named file that is not there or an answer that
// could not be written.
int CheckSettings(const CommandLine& commandLine, const char* defaultSettingsPath, std::FILE* out,
                  std::FILE* err);

// Gives the scene the palette and the style of the marks that the settings choose.
void UseSceneSettings(const Settings& settings);

// Gives the keyboard the settings' keys and the scene its settings, reads the best score when the
// settings keep one, then runs the passes as the settings start them and take the screen; returns
// RunGamePasses's exit status.
int PlayWithSettings(const Settings& settings);
