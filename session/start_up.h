// The run's start: the settings file read and joined with the command line, then the passes with
// those settings.
#pragma once

#include <cstdio>

#include "session/command_line.h"
#include "session/settings.h"

// The run's settings: those of the file the command line names, else of the file at
// defaultSettingsPath ("" when the build has no default place), whose absence leaves the defaults
// silently; then --window or --fullscreen overrides the start. The file's problems are reported
// through ReportSettingsProblems, once. False, after one line on err, when --settings names a file
// that is not there: the run then ends with ExitBadCommandLine before any window.
bool ReadStartSettings(const CommandLine& commandLine, const char* defaultSettingsPath,
                       std::FILE* err, Settings& settings);

// Gives the keyboard the settings' keys and runs the passes as the settings start them and take the
// screen; returns RunGamePasses's exit status.
int PlayWithSettings(const Settings& settings);
