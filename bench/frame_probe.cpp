// A probe preloaded into the game or the reference program: at every buffer swap it times start-up,
// the frame loop and the display toggle; in the game it also starts a game and fills its board.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/bench_boards.h"

namespace {

// Frames left to settle before the title is left and before the frame loop is timed.
constexpr long WarmUpFrames = 30;
// A game that is not in play this many frames after Space was released has gone wrong.
constexpr long PlayWaitLimit = 1000;
constexpr long DefaultTimedFrames = 600;

enum Phase { OnTitle, ReleasingSpace, WaitingForPlay, SettlingInPlay, Timing, Toggling, Holding };

struct Probe {
    bool configured;
    bool playsGame;
    TileValue* board;
    const GameState* gameState;
    long timedFrames;
    int64_t launchNs;
    const char* reportPath;
    // When set, the probe marks this file once the frames to be timed begin and then leaves the
    // program running as it is, for the CPU it uses to be read from outside.
    const char* readyPath;

    Phase phase;
    long frames;
    long phaseStartFrame;
    int64_t firstSwapNs;
    int64_t phaseStartNs;
    double framesPerSecond;
    long peakResidentKb;
    bool contextMadeSinceToggle;
};

Probe probe;

int64_t NowNs() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

int LoadBiasOfProgram(dl_phdr_info* info, size_t, void* bias) {
    *static_cast<uintptr_t*>(bias) = info->dlpi_addr;
    return 1;  // the first object listed is the program itself
}

// The address in this process of a variable of the program, from its offset in the executable.
void* ProgramVariable(const char* offsetText) {
    uintptr_t bias = 0;
    dl_iterate_phdr(LoadBiasOfProgram, &bias);
    return reinterpret_cast<void*>(bias + std::strtoull(offsetText, nullptr, 16));
}

void Configure() {
    probe.configured = true;
    probe.reportPath = std::getenv("QUENVEL2_PROBE_REPORT");
    probe.readyPath = std::getenv("QUENVEL2_PROBE_READY");
    const char* launch = std::getenv("QUENVEL2_PROBE_LAUNCH_NS");
    probe.launchNs = launch != nullptr ? std::strtoll(launch, nullptr, 10) : NowNs();
    const char* frames = std::getenv("QUENVEL2_PROBE_FRAMES");
    probe.timedFrames = frames != nullptr ? std::strtol(frames, nullptr, 10) : DefaultTimedFrames;
    const char* boardOffset = std::getenv("QUENVEL2_PROBE_BOARD");
    const char* stateOffset = std::getenv("QUENVEL2_PROBE_GAME_STATE");
    probe.playsGame = boardOffset != nullptr && stateOffset != nullptr;
    if (probe.playsGame) {
        probe.board = static_cast<TileValue*>(ProgramVariable(boardOffset));
        probe.gameState = static_cast<const GameState*>(ProgramVariable(stateOffset));
    }
}

long PeakResidentKb() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    long peak = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            peak = std::strtol(line + 6, nullptr, 10);
        }
    }
    std::fclose(status);
    return peak;
}

double Milliseconds(int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

// Writes the figures and ends the process at once: what follows the measurement is not timed.
[[noreturn]] void Finish(const char* error, int64_t toggleNs) {
    FILE* report = probe.reportPath != nullptr ? std::fopen(probe.reportPath, "w") : stdout;
    if (report != nullptr) {
        if (error != nullptr) {
            std::fprintf(report, "error %s\n", error);
        } else {
            std::fprintf(report, "startup_ms %.3f\n",
                         Milliseconds(probe.firstSwapNs - probe.launchNs));
            std::fprintf(report, "fps %.1f\n", probe.framesPerSecond);
            std::fprintf(report, "peak_rss_kb %ld\n", probe.peakResidentKb);
            if (probe.playsGame) {
                std::fprintf(report, "toggle_ms %.3f\n", Milliseconds(toggleNs));
            }
        }
        std::fflush(report);
    }
    _exit(error != nullptr ? 3 : 0);
}

void PushSpace(SDL_Window* window, Uint32 type) {
    SDL_Event event{};
    event.key.type = type;
    event.key.windowID = SDL_GetWindowID(window);
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_SPACE;
    event.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&event);
}

void EnterPhase(Phase phase, int64_t now) {
    probe.phase = phase;
    probe.phaseStartFrame = probe.frames;
    probe.phaseStartNs = now;
}

// The frames from here on are the program's own: the probe only marks that they have begun.
void EnterTimingOrHold(int64_t now) {
    if (probe.readyPath == nullptr) {
        EnterPhase(Timing, now);
        return;
    }
    EnterPhase(Holding, now);
    FILE* ready = std::fopen(probe.readyPath, "w");
    if (ready != nullptr) {
        std::fclose(ready);
    }
}

long FramesInPhase() {
    return probe.frames - probe.phaseStartFrame;
}

void OnFramePresented(SDL_Window* window, int64_t now) {
    if (!probe.configured) {
        Configure();
    }
    if (++probe.frames == 1) {
        probe.firstSwapNs = now;
    }
    switch (probe.phase) {
        case OnTitle:
            if (FramesInPhase() < WarmUpFrames) {
                return;
            }
            if (probe.playsGame) {
                PushSpace(window, SDL_KEYDOWN);
                EnterPhase(ReleasingSpace, now);
            } else {
                EnterTimingOrHold(now);
            }
            return;
        case ReleasingSpace:
            PushSpace(window, SDL_KEYUP);
            EnterPhase(WaitingForPlay, now);
            return;
        case WaitingForPlay:
            if (*probe.gameState == StatePlaying) {
                // As the simulator's board command does: the game in play, its board replaced.
                FillQuietBoard(probe.board);
                EnterPhase(SettlingInPlay, now);
            } else if (FramesInPhase() > PlayWaitLimit) {
                Finish("the game did not start on Space", 0);
            }
            return;
        case SettlingInPlay:
            if (FramesInPhase() >= WarmUpFrames) {
                EnterTimingOrHold(now);
            }
            return;
        case Timing:
            if (FramesInPhase() < probe.timedFrames) {
                return;
            }
            probe.framesPerSecond = static_cast<double>(FramesInPhase()) /
                                    (static_cast<double>(now - probe.phaseStartNs) / 1e9);
            probe.peakResidentKb = PeakResidentKb();
            if (!probe.playsGame) {
                Finish(nullptr, 0);
            }
            EnterPhase(Toggling, NowNs());
            probe.contextMadeSinceToggle = false;
            kill(getpid(), SIGUSR1);
            return;
        case Toggling:
            if (probe.contextMadeSinceToggle) {
                Finish(nullptr, now - probe.phaseStartNs);
            }
            return;
        case Holding:
            return;
    }
}

template <typename Function>
Function NextDefinition(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = NextDefinition<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    swap(window);
    OnFramePresented(window, NowNs());
}

extern "C" SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
    static const auto create =
        NextDefinition<SDL_GLContext (*)(SDL_Window*)>("SDL_GL_CreateContext");
    probe.contextMadeSinceToggle = true;
    return create(window);
}
