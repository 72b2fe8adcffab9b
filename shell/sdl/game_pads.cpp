// The gamepads on Linux: SDL's game controllers opened as they come, their events turned into the
// session's pad calls, and the player's own controller mappings.
#include "shell/sdl/game_pads.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "session/file_errors.h"
#include "session/frames.h"
#include "session/pad_input.h"
#include "session/shell_services.h"
#include "shell/sdl/error_report.h"
#include "shell/sdl/settings_location.h"

namespace {

// A line of a mapping file that names another platform than this one is no fault: the files
// people share hold the mappings of every platform.
bool IsForOtherPlatform(const char* line) {
    const char* field = std::strstr(line, "platform:");
    if (field == nullptr) {
        return false;
    }
    const char* platform = field + std::strlen("platform:");
    const size_t length = std::strcspn(platform, ",");
    return length != std::strlen("Linux") || std::strncmp(platform, "Linux", length) != 0;
}

// What was wrong with the mapping file's lines: how many SDL refused, and why it refused the first.
struct RefusedLines {
    int count;
    int firstLine;
    char firstReason[160];
};

void NoteRefused(RefusedLines& refused, int lineNumber, const char* reason) {
    if (refused.count++ == 0) {
        refused.firstLine = lineNumber;
        std::snprintf(refused.firstReason, sizeof refused.firstReason, "%s", reason);
    }
}

// The longest line of a mapping file that is read, its line ending left out; the mappings people
// share are a few hundred bytes.
constexpr size_t MaxMappingLineBytes = 1024;

// One line of a mapping file as read: its bytes up to the bound, its length without the line
// ending, and whether it holds a NUL byte, which no text file does.
struct MappingLine {
    char text[MaxMappingLineBytes + 1];
    size_t length;
    bool holdsNul;
};

// Reads the next line to its '\n' or the end of the file; false at the end. Bytes past the bound
// are passed over but counted, so that a line too long is told as such.
bool ReadMappingLine(std::FILE* file, MappingLine& line) {
    line.length = 0;
    line.holdsNul = false;
    int c = std::getc(file);
    if (c == EOF) {
        return false;
    }
    int last = c;
    for (; c != EOF && c != '\n'; c = std::getc(file)) {
        if (line.length < MaxMappingLineBytes) {
            line.text[line.length] = static_cast<char>(c);
        }
        line.holdsNul |= c == '\0';
        ++line.length;
        last = c;
    }
    if (last == '\r') {
        --line.length;
    }
    line.text[std::min(line.length, MaxMappingLineBytes)] = '\0';
    return true;
}

// SDL_GameControllerAddMappingsFromFile passes over a line it cannot read without a word and
// counts only the lines it took, so the file is read here line by line to tell the player which
// line is wrong. Blank lines and comments are no mappings.
// Fault mended: see docs/behaviour.md, "Every line of the pads' mappings is read as it is".
void AddMappingsFrom(const char* path, std::FILE* file) {
    MappingLine line;
    RefusedLines refused{};
    int lineNumber = 0;
    while (ReadMappingLine(file, line)) {
        ++lineNumber;
        if (line.holdsNul) {
            NoteRefused(refused, lineNumber, "the line holds a NUL byte");
            continue;
        }
        if (line.length > MaxMappingLineBytes) {
            NoteRefused(refused, lineNumber, "the line is over 1024 bytes long");
            continue;
        }
        if (line.length == 0 || line.text[0] == '#' || IsForOtherPlatform(line.text)) {
            continue;
        }
        SDL_ClearError();
        if (SDL_GameControllerAddMapping(line.text) < 0) {
            // SDL names what it could not parse; should it say nothing, the line number tells.
            const char* reason = SDL_GetError();
            NoteRefused(refused, lineNumber,
                        reason[0] != '\0' ? reason : "not a mapping SDL reads");
        }
    }
    if (std::ferror(file) != 0) {
        std::fprintf(stderr, "quenvel2: reading the controller mappings %s failed: %s\n", path,
                     FileErrorText(errno));
    } else if (refused.count != 0) {
        std::fprintf(stderr,
                     "quenvel2: %d line(s) of the controller mappings %s are left out, the first "
                     "at line %d: %s\n",
                     refused.count, path, refused.firstLine, refused.firstReason);
    }
}

// A missing file is the usual case and says nothing; one that is there but cannot be read, or
// holds lines that are no mappings, gets one line on stderr, and SDL's own mappings stay. The file
// is opened as the settings file is, so that a FIFO or a device in its place does not wait.
void AddPlayerMappings() {
    const std::string mappingFile =
        PlayerFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), PadMappingsFileName);
    if (mappingFile.empty()) {
        return;
    }
    const char* path = mappingFile.c_str();
    std::FILE* file = OpenFileForReading(path);
    if (file == nullptr) {
        if (errno != ENOENT && errno != ENOTDIR) {
            std::fprintf(stderr, "quenvel2: reading the controller mappings %s failed: %s\n", path,
                         FileErrorText(errno));
        }
        return;
    }
    AddMappingsFrom(path, file);
    std::fclose(file);
}

// A device SDL has no controller mapping for is no pad of the game's. Each device is opened once:
// SDL tells of a controller that was there at the start both as a joystick and as a controller.
void OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex) ||
        SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr) {
        return;
    }
    if (SDL_GameControllerOpen(deviceIndex) == nullptr) {
        std::fprintf(stderr, "quenvel2: opening the gamepad %s failed: %s\n",
                     SDL_GameControllerNameForIndex(deviceIndex), SDL_GetError());
    }
}

void ClosePad(SDL_JoystickID padId) {
    if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(padId)) {
        SDL_GameControllerClose(controller);
    }
    PadRemoved(padId, ReadTick());
}

void HandleButton(const SDL_ControllerButtonEvent& event) {
    PadButton button{};
    switch (event.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            button = PadButton::DpadLeft;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            button = PadButton::DpadRight;
            break;
        case SDL_CONTROLLER_BUTTON_A:
            button = PadButton::South;
            break;
        case SDL_CONTROLLER_BUTTON_START:
            button = PadButton::Start;
            break;
        case SDL_CONTROLLER_BUTTON_BACK:
            button = PadButton::Back;
            break;
        default:
            return;
    }
    PadButtonChanged(event.which, button, event.state == SDL_PRESSED, ReadTick());
}

}  // namespace

void StartPads() {
    // A window on a bare X server may never be given SDL's keyboard focus, and SDL would then
    // drop every pad event; whether a pad plays is the session's rule on the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        ReportFailedStep("starting SDL's game controllers", SDL_GetError());
        return;
    }
    AddPlayerMappings();
}

void HandlePadEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_JOYDEVICEADDED:
            OpenPad(event.jdevice.which);
            return;
        case SDL_JOYDEVICEREMOVED:
            ClosePad(event.jdevice.which);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleButton(event.cbutton);
            return;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                PadStickMoved(event.caxis.which, event.caxis.value, ReadTick());
            }
            return;
        default:
            return;
    }
}
