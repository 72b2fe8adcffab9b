// Fuzzes the rules: arbitrary bytes become a seed, a start tick and frames of keys and tick steps
// (jumps across the 32-bit wrap included), with every invariant checked after each frame.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/rules.h"
#include "rules_invariants.h"

namespace {

KeyState keyState;
int notifiedScore;

// Tick steps that the low step codes cannot reach: the float steps above 2^24 and 2^31, half the
// wrap on either side, and a whole wrap less one.
constexpr uint32_t LongSteps[] = {
    BlinkMs,        BlinkMs + 1,    GameOverHoldMs, GameOverHoldMs + 1, 1u << 24,
    (1u << 24) + 1, (1u << 31) - 1, 1u << 31,       (1u << 31) + 1,     (1u << 31) + 500,
    0xFFFFFF00u,    0xFFFFFC18u,    0xFFFFD8F0u,    0xFFFFFFFEu,        0xFFFFFFFFu,
};
constexpr int LongStepCodes = sizeof LongSteps / sizeof LongSteps[0];

struct ByteReader {
    const uint8_t* next;
    const uint8_t* end;

    bool Empty() const { return next == end; }
    uint8_t Byte() { return Empty() ? 0 : *next++; }
    uint32_t Word() {
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            word = word << 8 | Byte();
        }
        return word;
    }
};

// Codes below 200 step by that many milliseconds, the next forty by hundreds of milliseconds,
// then the long steps, and 255 by an arbitrary 32-bit step read from the input.
uint32_t TickStep(ByteReader& input) {
    const int code = input.Byte();
    if (code < 200) {
        return code;
    }
    if (code < 240) {
        return (code - 199) * 100u;
    }
    if (code - 240 < LongStepCodes) {
        return LongSteps[code - 240];
    }
    return input.Word();
}

void Fail(const char* what, TickMs now) {
    std::fprintf(stderr, "rules fuzzer: %s at tick %u\n", what, now);
    std::abort();
}

void StartRun(TickMs seed) {
    std::memset(board, 0, sizeof board);
    std::memset(clearMarks, 0, sizeof clearMarks);
    std::memset(keyState, 0, sizeof keyState);
    score = 0;
    notifiedScore = 0;
    clearing = false;
    deadline = {};
    UseKeyState(keyState);
    InitializeRules(seed);
    NewPiece();
}

}  // namespace

// A new game announces 0, and every later announcement is one point more than the last.
void OnScoreChanged() {
    if (score != 0 && score != notifiedScore + 1) {
        Fail("a point was not announced", 0);
    }
    notifiedScore = score;
}

void OnGameOver() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteReader input{data, data + size};
    StartRun(input.Word());
    TickMs now = input.Word();
    FrameWatch watch;
    while (!input.Empty()) {
        const uint8_t pressed = input.Byte();
        now += TickStep(input);
        keyState[VkLeft] = pressed & 1;
        keyState[VkRight] = pressed >> 1 & 1;
        keyState[VkSpace] = pressed >> 2 & 1;
        // Escape released on the title ends the program, which is no fault; hold it there instead.
        keyState[VkEscape] = gameState == StateTitle && escapeHeld ? 1 : pressed >> 3 & 1;

        WatchBeforeFrame(watch);
        UpdateGame(now);
        if (const char* broken = BrokenRulesInvariant(); *broken != '\0') {
            Fail(broken, now);
        }
        if (const char* broken = BrokenFrameRule(watch, now); *broken != '\0') {
            Fail(broken, now);
        }
    }
    return 0;
}
