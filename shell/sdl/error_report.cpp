// How the shell tells the player what went wrong: warning boxes, and a line on stderr per failure.
#include "shell/sdl/error_report.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "shell/shell_constants.h"

namespace {

constexpr const char* ProgramName = "quenvel2";

}  // namespace

void ShowWarningBox(const char* text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, ErrorCaption, text, nullptr) != 0) {
        std::fprintf(stderr, "%s: %s: %s\n", ProgramName, ErrorCaption, text);
    }
}

void ReportFailedStep(const char* step, const char* reason) {
    std::fprintf(stderr, "%s: %s failed: %s\n", ProgramName, step, reason);
}
