// A probe preloaded into the game or the reference program: at every buffer swap it times start-up,
// the frame loop and the display toggle; in the game it also starts a game, fills its board and
// drops a piece; over a span it measures the processor time the whole program takes.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <signal.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "bench/bench_boards.h"

namespace {

// Frames left to settle before the title is left and before the frame loop is timed.
constexpr long WarmUpFrames = 30;
// A game that is not in play this many frames after Space was released has gone wrong.
constexpr long PlayWaitLimit = 1000;
constexpr long DefaultTimedFrames = 600;
constexpr int64_t NsPerMs = 1000000;
constexpr int64_t NsPerSecond = 1000000000;

enum Phase {
    OnTitle,
    ReleasingSpace,
    WaitingForPlay,
    SettlingInPlay,
    Timing,
    Toggling,
    Holding,
    ReleasingDrop,
    Blinking
};

// What the whole program has used up to one moment: time, processor time and context switches.
struct Usage {
    int64_t ns;
    int64_t cpuNs;
    long frames;
    long voluntarySwitches;
    long involuntarySwitches;
};

struct Probe {
    bool configured;
    // With the game's state given: Space is pressed on the title and the game waits for play.
    bool playsGame;
    // With its board given too: the board is filled once the game is in play.
    TileValue* board;
    const GameState* gameState;
    // In play, the probe lays a board on which a drop scores, drops the piece and measures the
    // second of the blink, up to the frame that ends it.
    bool blink;
    // While the span is measured, every swap asks for the next frame, as a desktop that has the
    // window redrawn at every refresh.
    bool redraw;
    // How long the span is measured, in seconds; 0 for none.
    double cpuSeconds;
    long timedFrames;
    int64_t launchNs;
    const char* reportPath;
    // When set, the probe marks this file once the frames to be measured begin and then leaves the
    // program running as it is, for the CPU it uses to be read from outside.
    const char* readyPath;

    Phase phase;
    std::atomic<long> frames;
    long phaseStartFrame;
    int64_t phaseStartNs;
    Usage spanStart;
    bool contextMadeSinceToggle;
    char report[2048];
    size_t reportLength;
};

Probe probe;

int64_t NowNs() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<int64_t>(time.tv_sec) * NsPerSecond + time.tv_nsec;
}

// Every thread's processor time, those that have ended included: llvmpipe's rasterisers too.
int64_t ProcessCpuNs() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<int64_t>(time.tv_sec) * NsPerSecond + time.tv_nsec;
}

Usage UsageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Usage{NowNs(), ProcessCpuNs(), probe.frames.load(), usage.ru_nvcsw, usage.ru_nivcsw};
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

bool Asked(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

void Configure() {
    probe.configured = true;
    probe.reportPath = std::getenv("QUENVEL2_PROBE_REPORT");
    probe.readyPath = std::getenv("QUENVEL2_PROBE_READY");
    const char* launch = std::getenv("QUENVEL2_PROBE_LAUNCH_NS");
    probe.launchNs = launch != nullptr ? std::strtoll(launch, nullptr, 10) : NowNs();
    const char* frames = std::getenv("QUENVEL2_PROBE_FRAMES");
    probe.timedFrames = frames != nullptr ? std::strtol(frames, nullptr, 10) : DefaultTimedFrames;
    const char* seconds = std::getenv("QUENVEL2_PROBE_CPU_SECONDS");
    probe.cpuSeconds = seconds != nullptr ? std::strtod(seconds, nullptr) : 0;
    probe.redraw = Asked("QUENVEL2_PROBE_REDRAW");
    const char* boardOffset = std::getenv("QUENVEL2_PROBE_BOARD");
    const char* stateOffset = std::getenv("QUENVEL2_PROBE_GAME_STATE");
    probe.playsGame = stateOffset != nullptr;
    if (probe.playsGame) {
        probe.gameState = static_cast<const GameState*>(ProgramVariable(stateOffset));
    }
    if (probe.playsGame && boardOffset != nullptr) {
        probe.board = static_cast<TileValue*>(ProgramVariable(boardOffset));
        probe.blink = Asked("QUENVEL2_PROBE_BLINK");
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

// Adds one "key value" line to the figures to be reported.
__attribute__((format(printf, 1, 2))) void Note(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const size_t room = sizeof probe.report - probe.reportLength;
    const int written = std::vsnprintf(probe.report + probe.reportLength, room, format, arguments);
    va_end(arguments);
    if (written > 0) {
        probe.reportLength += static_cast<size_t>(written) < room ? written : room - 1;
    }
}

// The figures of a measured span from its start to now: the cores the program kept busy, the
// frames it drew, and its context switches.
void NoteSpan(const char* name) {
    const Usage end = UsageNow();
    const Usage& start = probe.spanStart;
    const double seconds = static_cast<double>(end.ns - start.ns) / 1e9;
    const double cpuMs = Milliseconds(end.cpuNs - start.cpuNs);
    const long frames = end.frames - start.frames;
    Note("%s_cores %.4f\n", name, cpuMs / 1e3 / seconds);
    Note("%s_ms %.1f\n", name, seconds * 1e3);
    Note("%s_frames %ld\n", name, frames);
    Note("%s_frame_cpu_ms %.3f\n", name, frames > 0 ? cpuMs / static_cast<double>(frames) : 0.0);
    Note("%s_switches_per_s %.1f\n", name,
         static_cast<double>(end.voluntarySwitches - start.voluntarySwitches +
                             end.involuntarySwitches - start.involuntarySwitches) /
             seconds);
}

// Writes the figures and ends the process at once: what follows the measurement is not timed.
[[noreturn]] void Finish(const char* error) {
    FILE* report = probe.reportPath != nullptr ? std::fopen(probe.reportPath, "w") : stdout;
    if (report != nullptr) {
        if (error != nullptr) {
            std::fprintf(report, "error %s\n", error);
        } else {
            std::fwrite(probe.report, 1, probe.reportLength, report);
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

// The window exposed, as a desktop reports it: the game draws one more frame, at its pacer's time.
// A game that draws only when its picture changes needs it to get through the frames the probe
// counts.
void AskForFrame(SDL_Window* window) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

void EnterPhase(Phase phase, int64_t now) {
    probe.phase = phase;
    probe.phaseStartFrame = probe.frames.load();
    probe.phaseStartNs = now;
}

// Sleeps through the measured span, then reports it and ends the program.
void MeasureSpan() {
    const int64_t endNs = probe.spanStart.ns + static_cast<int64_t>(probe.cpuSeconds * 1e9);
    const timespec end{static_cast<time_t>(endNs / NsPerSecond),
                       static_cast<long>(endNs % NsPerSecond)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &end, nullptr) != 0) {
    }
    NoteSpan("span");
    Finish(nullptr);
}

// The frames from here on are the program's own: the probe only marks that they have begun, and
// measures them when asked to.
void EnterTimingOrHold(SDL_Window* window, int64_t now) {
    if (probe.readyPath == nullptr && probe.cpuSeconds <= 0) {
        EnterPhase(Timing, now);
        probe.spanStart = UsageNow();
        return;
    }
    EnterPhase(Holding, now);
    if (probe.readyPath != nullptr) {
        FILE* ready = std::fopen(probe.readyPath, "w");
        if (ready != nullptr) {
            std::fclose(ready);
        }
    }
    if (probe.cpuSeconds > 0) {
        probe.spanStart = UsageNow();
        std::thread(MeasureSpan).detach();
    }
    if (probe.redraw) {
        AskForFrame(window);
    }
}

long FramesInPhase() {
    return probe.frames.load() - probe.phaseStartFrame;
}

void OnFramePresented(SDL_Window* window, int64_t now) {
    if (!probe.configured) {
        Configure();
    }
    if (++probe.frames == 1) {
        Note("startup_ms %.3f\n", Milliseconds(now - probe.launchNs));
    }
    switch (probe.phase) {
        case OnTitle:
            if (FramesInPhase() < WarmUpFrames) {
                AskForFrame(window);
                return;
            }
            if (probe.playsGame) {
                PushSpace(window, SDL_KEYDOWN);
                EnterPhase(ReleasingSpace, now);
            } else {
                EnterTimingOrHold(window, now);
            }
            return;
        case ReleasingSpace:
            PushSpace(window, SDL_KEYUP);
            EnterPhase(WaitingForPlay, now);
            return;
        case WaitingForPlay:
            if (*probe.gameState == StatePlaying) {
                // As the simulator's board command does: the game in play, its board replaced.
                if (probe.blink) {
                    FillBlinkBoard(probe.board);
                } else if (probe.board != nullptr) {
                    FillQuietBoard(probe.board);
                }
                EnterPhase(SettlingInPlay, now);
            } else if (FramesInPhase() > PlayWaitLimit) {
                Finish("the game did not start on Space");
            }
            AskForFrame(window);
            return;
        case SettlingInPlay:
            if (FramesInPhase() < WarmUpFrames) {
                AskForFrame(window);
            } else if (probe.blink) {
                // The drop: Space pressed here, released at the next frame; the span begins with
                // the press.
                probe.spanStart = UsageNow();
                PushSpace(window, SDL_KEYDOWN);
                EnterPhase(ReleasingDrop, now);
            } else {
                EnterTimingOrHold(window, now);
            }
            return;
        case Timing: {
            if (FramesInPhase() < probe.timedFrames) {
                return;
            }
            const Usage& start = probe.spanStart;
            const Usage end = UsageNow();
            const double frames = static_cast<double>(FramesInPhase());
            Note("fps %.1f\n", frames / (static_cast<double>(now - probe.phaseStartNs) / 1e9));
            Note("frame_cpu_ms %.3f\n", Milliseconds(end.cpuNs - start.cpuNs) / frames);
            Note("frame_switches %.2f\n",
                 static_cast<double>(end.voluntarySwitches - start.voluntarySwitches +
                                     end.involuntarySwitches - start.involuntarySwitches) /
                     frames);
            Note("peak_rss_kb %ld\n", PeakResidentKb());
            if (!probe.playsGame) {
                Finish(nullptr);
            }
            EnterPhase(Toggling, NowNs());
            probe.contextMadeSinceToggle = false;
            kill(getpid(), SIGUSR1);
            return;
        }
        case Toggling:
            if (probe.contextMadeSinceToggle) {
                Note("toggle_ms %.3f\n", Milliseconds(now - probe.phaseStartNs));
                Finish(nullptr);
            }
            return;
        case Holding:
            if (probe.redraw) {
                AskForFrame(window);
            }
            return;
        case ReleasingDrop:
            PushSpace(window, SDL_KEYUP);
            EnterPhase(Blinking, now);
            return;
        case Blinking:
            // The blink's end comes more than its length after the drop: the frame that removes
            // the marked tiles is the first one drawn this late.
            if (now - probe.spanStart.ns >= static_cast<int64_t>(BlinkMs) * NsPerMs) {
                NoteSpan("blink");
                Finish(nullptr);
            }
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
