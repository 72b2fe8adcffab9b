// Lines that the portable code writes to a stream for the player, caught to be shown in a warning
// box.
#include "shell/win32/text_capture.h"

#include <fcntl.h>
#include <io.h>

#include "session/shell_services.h"

namespace {

constexpr unsigned int PipeBufferBytes = 4096;

DWORD WINAPI ReadUntilClosed(void* parameter) {
    auto& capture = *static_cast<TextCapture*>(parameter);
    char buffer[PipeBufferBytes];
    for (;;) {
        const int got = _read(capture.readEnd, buffer, sizeof buffer);
        if (got <= 0) {
            return 0;
        }
        capture.text.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace

std::FILE* StartTextCapture(TextCapture& capture) {
    capture = TextCapture{nullptr, -1, nullptr, {}};
    int ends[2];
    if (_pipe(ends, PipeBufferBytes, _O_BINARY | _O_NOINHERIT) != 0) {
        return stderr;
    }
    capture.readEnd = ends[0];
    capture.file = _fdopen(ends[1], "wb");
    if (capture.file == nullptr) {
        _close(ends[1]);
    } else {
        capture.reader = CreateThread(nullptr, 0, ReadUntilClosed, &capture, 0, nullptr);
        if (capture.reader != nullptr) {
            return capture.file;
        }
        std::fclose(capture.file);
        capture.file = nullptr;
    }
    _close(capture.readEnd);
    return stderr;
}

void ShowCapturedText(TextCapture& capture) {
    if (capture.file == nullptr) {
        return;
    }
    std::fclose(capture.file);
    capture.file = nullptr;
    WaitForSingleObject(capture.reader, INFINITE);
    CloseHandle(capture.reader);
    _close(capture.readEnd);
    // The lines end in line feeds; a box shows no empty line after the last.
    while (!capture.text.empty() && capture.text.back() == '\n') {
        capture.text.pop_back();
    }
    if (!capture.text.empty()) {
        ShowWarningBox(capture.text.c_str());
    }
}
