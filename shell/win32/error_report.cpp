// How the shell tells the player what went wrong: warning boxes.
#include "shell/win32/error_report.h"

#include <windows.h>

#include "session/game_constants.h"
#include "session/settings_report.h"
#include "shell/win32/wide_text.h"

// The texts are UTF-8: a settings file's name and the text quoted from it may hold any character.
void ShowWarningBox(const char* text) {
    MessageBoxW(nullptr, WideFromUtf8(text).c_str(), WideFromUtf8(ErrorCaption).c_str(),
                MB_OK | MB_ICONWARNING);
}

// All the lines in one box, so that the player dismisses it once.
void ReportSettingsProblems(const SettingsReport& report) {
    ShowWarningBox(SettingsProblemsBoxText(report).c_str());
}
