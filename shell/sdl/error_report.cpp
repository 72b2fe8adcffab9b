// How the shell tells the player what went wrong: warning boxes, and a line on stderr per failure.
#include "shell/sdl/error_report.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "session/game_constants.h"

namespace {

constexpr const char* ProgramName = "quenvel2";

}  // namespace

bool TryWarningBox(const char* text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, ErrorCaption, text, nullptr) == 0;
}

void ReportOnOneLine(const char* text) {
    std::fprintf(stderr, "%s: ", ProgramName);
    for (const char* at = text; *at != '\0'; ++at) {
        std::fputc(*at == '\n' ? ' ' : *at, stderr);
    }
    std::fputc('\n', stderr);
}

void ReportFailedStep(const char* step, const char* reason) {
    std::fprintf(stderr, "%s: %s failed: %s\n", ProgramName, step, reason);
}
