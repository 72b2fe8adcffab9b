// A stand-in xinput1_4.dll for the pad tests: the pads' states come from a file the test writes,
// and every question about a slot is logged, so that a test can tell how often each is asked.
//
// QUENVEL2_PADS_STATE names the state file: one line per connected pad, "slot buttons lx ly rx ry
// left-trigger right-trigger" (numbers as strtol reads them, 0x for hex); a slot without a line,
// or every slot while the file is missing, has no pad. The test replaces the file whole (write,
// then rename), and it is read at every question. QUENVEL2_PADS_LOG names the log: one line per
// question, the slot asked.
#include <windows.h>
#include <xinput.h>

#include <cstdlib>

namespace {

constexpr DWORD MaxStateBytes = 1024;

char stateText[MaxStateBytes + 1];
HANDLE logFile = INVALID_HANDLE_VALUE;
bool logOpened;

// The path an environment variable names; false when it is unset or too long.
bool PathFromEnvironment(const char* name, char (&path)[MAX_PATH]) {
    const DWORD length = GetEnvironmentVariableA(name, path, MAX_PATH);
    return length > 0 && length < MAX_PATH;
}

void LogQuestion(DWORD slot) {
    if (!logOpened) {
        logOpened = true;
        char path[MAX_PATH];
        if (PathFromEnvironment("QUENVEL2_PADS_LOG", path)) {
            logFile = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        }
    }
    if (logFile != INVALID_HANDLE_VALUE) {
        const char line[] = {static_cast<char>('0' + slot), '\n'};
        DWORD written = 0;
        WriteFile(logFile, line, sizeof line, &written, nullptr);
    }
}

// The state file's text, empty when it cannot be read.
const char* ReadStateText() {
    stateText[0] = '\0';
    char path[MAX_PATH];
    if (!PathFromEnvironment("QUENVEL2_PADS_STATE", path)) {
        return stateText;
    }
    HANDLE file =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return stateText;
    }
    DWORD length = 0;
    if (!ReadFile(file, stateText, MaxStateBytes, &length, nullptr)) {
        length = 0;
    }
    stateText[length] = '\0';
    CloseHandle(file);
    return stateText;
}

// The pad of `slot` from the state text; false when the slot has none.
bool FindPad(const char* text, DWORD slot, XINPUT_GAMEPAD& pad) {
    while (*text != '\0') {
        char* end = nullptr;
        long fields[8] = {};
        const char* cursor = text;
        int count = 0;
        while (count < 8) {
            fields[count] = std::strtol(cursor, &end, 0);
            if (end == cursor) {
                break;
            }
            cursor = end;
            ++count;
        }
        if (count == 8 && fields[0] == static_cast<long>(slot)) {
            pad.wButtons = static_cast<WORD>(fields[1]);
            pad.sThumbLX = static_cast<SHORT>(fields[2]);
            pad.sThumbLY = static_cast<SHORT>(fields[3]);
            pad.sThumbRX = static_cast<SHORT>(fields[4]);
            pad.sThumbRY = static_cast<SHORT>(fields[5]);
            pad.bLeftTrigger = static_cast<BYTE>(fields[6]);
            pad.bRightTrigger = static_cast<BYTE>(fields[7]);
            return true;
        }
        while (*text != '\0' && *text != '\n') {
            ++text;
        }
        while (*text == '\n') {
            ++text;
        }
    }
    return false;
}

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI XInputGetState(DWORD slot, XINPUT_STATE* state) {
    if (slot >= XUSER_MAX_COUNT || state == nullptr) {
        return ERROR_BAD_ARGUMENTS;
    }
    XINPUT_GAMEPAD pad{};
    const bool connected = FindPad(ReadStateText(), slot, pad);
    LogQuestion(slot);
    if (!connected) {
        return ERROR_DEVICE_NOT_CONNECTED;
    }
    state->dwPacketNumber = 0;
    state->Gamepad = pad;
    return ERROR_SUCCESS;
}
