// How the shell tells the player what went wrong: warning boxes.
#include "shell/win32/error_report.h"

#include <windows.h>

#include "session/game_constants.h"

void ShowWarningBox(const char* text) {
    MessageBoxA(nullptr, text, ErrorCaption, MB_OK | MB_ICONWARNING);
}
