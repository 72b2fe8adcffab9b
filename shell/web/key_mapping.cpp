// Translation of the browser's key events into the game's keys, by KeyboardEvent.code.
#include "shell/web/key_mapping.h"

#include <cstring>
#include <span>

namespace {

// The codes that end in their key's letter or number, each run after the one before in the
// numbering of the physical keys.
struct CodeRun {
    const char* prefix;
    Key first;
    int count;
    // Where the run starts among the physical keys.
    int firstPhysical;
};

constexpr CodeRun Letters{"Key", KeyA, 26, 1};
constexpr CodeRun Digits{"Digit", Key0, 10, 27};
constexpr CodeRun FunctionKeys{"F", KeyF1, 24, 37};
constexpr CodeRun KeypadDigits{"Numpad", KeyKeypad0, 10, 61};
constexpr int FirstNamedPhysical = 71;

struct NamedCode {
    const char* code;
    Key key;
};

// The keys outside the runs; the keypad's point, which follows NumLock, comes first.
constexpr NamedCode NamedCodes[] = {
    {"NumpadDecimal", KeyKeypadPoint},
    {"ArrowLeft", KeyLeft},
    {"ArrowRight", KeyRight},
    {"ArrowUp", KeyUp},
    {"ArrowDown", KeyDown},
    {"Space", KeySpace},
    {"Enter", KeyEnter},
    {"Tab", KeyTab},
    {"Backspace", KeyBackspace},
    {"Escape", KeyEscape},
    {"Insert", KeyInsert},
    {"Delete", KeyDelete},
    {"Home", KeyHome},
    {"End", KeyEnd},
    {"PageUp", KeyPageUp},
    {"PageDown", KeyPageDown},
    {"NumpadEnter", KeyKeypadEnter},
    {"NumpadAdd", KeyKeypadPlus},
    {"NumpadSubtract", KeyKeypadMinus},
    {"NumpadMultiply", KeyKeypadMultiply},
    {"NumpadDivide", KeyKeypadDivide},
    {"ShiftLeft", KeyLeftShift},
    {"ShiftRight", KeyRightShift},
    {"ControlLeft", KeyLeftCtrl},
    {"ControlRight", KeyRightCtrl},
    {"AltLeft", KeyLeftAlt},
    {"AltRight", KeyRightAlt},
};

static_assert(FirstNamedPhysical + std::size(NamedCodes) - 1 <= PhysicalCodeCount);

// The place of the code's key in its run, or -1: "KeyQ" is 16 of the letters, "F11" 10 of the
// function keys. The letters' run ends in one capital, the others in a decimal number counted from
// their first key's.
int PlaceInRun(const CodeRun& run, const char* code) {
    const size_t prefixLength = std::strlen(run.prefix);
    if (std::strncmp(code, run.prefix, prefixLength) != 0) {
        return -1;
    }
    const char* rest = code + prefixLength;
    if (run.first == KeyA) {
        return rest[0] >= 'A' && rest[0] <= 'Z' && rest[1] == '\0' ? rest[0] - 'A' : -1;
    }
    const size_t length = std::strlen(rest);
    if (length == 0 || length > 2 || std::strspn(rest, "0123456789") != length ||
        (length == 2 && rest[0] == '0')) {
        return -1;
    }
    const int number = length == 1 ? rest[0] - '0' : (rest[0] - '0') * 10 + (rest[1] - '0');
    const int place = number - (run.first == KeyF1 ? 1 : 0);
    return place >= 0 && place < run.count ? place : -1;
}

constexpr const CodeRun* Runs[] = {&Letters, &Digits, &FunctionKeys, &KeypadDigits};

// One character, as a key gives it while NumLock is on ("4", "." or ","); the keys printed below
// come by name ("ArrowLeft", "Clear", "Delete").
bool GivesCharacter(const char* key) {
    return key[0] != '\0' && key[1] == '\0';
}

Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(first + steps);
}

// The layout's Latin letter of a letter key, else the letter of its place.
Key LetterKey(int place, const char* key) {
    const char letter = GivesCharacter(key) ? key[0] : '\0';
    if (letter >= 'a' && letter <= 'z') {
        return KeyAfter(KeyA, letter - 'a');
    }
    if (letter >= 'A' && letter <= 'Z') {
        return KeyAfter(KeyA, letter - 'A');
    }
    return KeyAfter(KeyA, place);
}

}  // namespace

Key KeyOfCode(const char* code, const char* key) {
    for (const CodeRun* run : Runs) {
        const int place = PlaceInRun(*run, code);
        if (place < 0) {
            continue;
        }
        if (run == &Letters) {
            return LetterKey(place, key);
        }
        if (run == &KeypadDigits && !GivesCharacter(key)) {
            return KeyAfter(KeyKeypadInsert, place);
        }
        return KeyAfter(run->first, place);
    }
    for (const NamedCode& named : NamedCodes) {
        if (std::strcmp(named.code, code) == 0) {
            const bool numLockOff = named.key == KeyKeypadPoint && !GivesCharacter(key);
            return numLockOff ? KeyKeypadDelete : named.key;
        }
    }
    return NoKey;
}

int PhysicalKeyOfCode(const char* code) {
    for (const CodeRun* run : Runs) {
        if (const int place = PlaceInRun(*run, code); place >= 0) {
            return run->firstPhysical + place;
        }
    }
    const std::span<const NamedCode> named(NamedCodes);
    for (size_t i = 0; i < named.size(); ++i) {
        if (std::strcmp(named[i].code, code) == 0) {
            return FirstNamedPhysical + static_cast<int>(i);
        }
    }
    return NoPhysicalKey;
}
