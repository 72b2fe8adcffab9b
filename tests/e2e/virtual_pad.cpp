// A library preloaded into the Linux game that plugs in, drives and unplugs SDL's virtual
// gamepads on the test's commands: one command batch a line on the FIFO that QUENVEL2_PAD_FIFO
// names, each line's commands split by ';' and run at once, with SDL's joysticks locked:
//   attach P        a pad of the standard layout in place P (0..15)
//   press P B       button B (SDL's SDL_GameControllerButton number) of pad P down
//   release P B     and up
//   axis P A V      axis A of pad P to V
//   pump            SDL's joystick update: what the pads did so far becomes events now
//   detach P        pad P unplugged
// QUENVEL2_PADS_AT_START=N plugs in pads 0 to N-1 as soon as the game has started SDL's game
// controllers, as pads that were there before the game. After each batch it appends "done N" (the
// batch's number from 1) to QUENVEL2_PAD_LOG, and after an attach "guid P GUID" before it.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int Places = 16;
SDL_Joystick* pads[Places];
std::FILE* logFile;

void Attach(int place) {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.vendor_id = 0x1209;
    description.product_id = 0x5100;
    description.name = "Quenvel2 test pad";
    const int device = SDL_JoystickAttachVirtualEx(&description);
    pads[place] = device < 0 ? nullptr : SDL_JoystickOpen(device);
    if (pads[place] == nullptr) {
        std::fprintf(logFile, "error attach %d: %s\n", place, SDL_GetError());
        return;
    }
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(pads[place]), guid, sizeof guid);
    std::fprintf(logFile, "guid %d %s\n", place, guid);
}

void Detach(int place) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(pads[place]);
    SDL_JoystickClose(pads[place]);
    pads[place] = nullptr;
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (SDL_JoystickGetDeviceInstanceID(device) == id) {
            SDL_JoystickDetachVirtual(device);
            return;
        }
    }
}

void RunCommand(char* command) {
    char verb[16] = "";
    int place = -1;
    int which = 0;
    int value = 0;
    const int fields = std::sscanf(command, "%15s %d %d %d", verb, &place, &which, &value);
    const bool placed = fields >= 2 && place >= 0 && place < Places;
    if (fields == 1 && std::strcmp(verb, "pump") == 0) {
        SDL_JoystickUpdate();
    } else if (placed && std::strcmp(verb, "attach") == 0 && pads[place] == nullptr) {
        Attach(place);
    } else if (placed && pads[place] == nullptr) {
        std::fprintf(logFile, "error no pad %d: %s\n", place, command);
    } else if (placed && std::strcmp(verb, "detach") == 0) {
        Detach(place);
    } else if (placed && fields == 3 && std::strcmp(verb, "press") == 0) {
        SDL_JoystickSetVirtualButton(pads[place], which, SDL_PRESSED);
    } else if (placed && fields == 3 && std::strcmp(verb, "release") == 0) {
        SDL_JoystickSetVirtualButton(pads[place], which, SDL_RELEASED);
    } else if (placed && fields == 4 && std::strcmp(verb, "axis") == 0) {
        SDL_JoystickSetVirtualAxis(pads[place], which, static_cast<Sint16>(value));
    } else if (fields > 0) {
        std::fprintf(logFile, "error unknown command: %s\n", command);
    }
}

void AttachPadsAtStart() {
    const char* count = std::getenv("QUENVEL2_PADS_AT_START");
    const int padCount = count == nullptr ? 0 : std::atoi(count);
    for (int place = 0; place < padCount && place < Places; ++place) {
        Attach(place);
    }
}

// The FIFO is opened again after each writer closes it, so the test may write a line at a time.
void* ReadCommands(void* fifoPath) {
    char line[1024];
    int batches = 0;
    for (;;) {
        std::FILE* fifo = std::fopen(static_cast<const char*>(fifoPath), "r");
        if (fifo == nullptr) {
            return nullptr;
        }
        while (std::fgets(line, sizeof line, fifo) != nullptr) {
            SDL_LockJoysticks();
            char* save = nullptr;
            for (char* command = strtok_r(line, ";\n", &save); command != nullptr;
                 command = strtok_r(nullptr, ";\n", &save)) {
                RunCommand(command);
            }
            SDL_UnlockJoysticks();
            std::fprintf(logFile, "done %d\n", ++batches);
        }
        std::fclose(fifo);
    }
}

__attribute__((constructor)) void StartReadingCommands() {
    const char* fifoPath = std::getenv("QUENVEL2_PAD_FIFO");
    const char* logPath = std::getenv("QUENVEL2_PAD_LOG");
    if (fifoPath == nullptr || logPath == nullptr) {
        return;
    }
    logFile = std::fopen(logPath, "a");
    if (logFile == nullptr) {
        return;
    }
    std::setvbuf(logFile, nullptr, _IOLBF, 0);
    pthread_t reader;
    pthread_create(&reader, nullptr, ReadCommands, const_cast<char*>(fifoPath));
    pthread_detach(reader);
}

}  // namespace

extern "C" int SDL_InitSubSystem(Uint32 flags) {
    using InitFunction = int (*)(Uint32);
    static const auto init = reinterpret_cast<InitFunction>(dlsym(RTLD_NEXT, "SDL_InitSubSystem"));
    const int status = init(flags);
    if (status == 0 && (flags & SDL_INIT_GAMECONTROLLER) != 0 && logFile != nullptr) {
        AttachPadsAtStart();
    }
    return status;
}
