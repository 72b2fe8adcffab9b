// Text that the portable code writes to a stream for the player, caught through a pipe for a
// warning box or the console the game was started from.
#include "shell/win32/text_capture.h"

#include <fcntl.h>
#include <io.h>

#include "session/shell_services.h"
#include "shell/win32/wide_text.h"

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

namespace {

// Waits for the pipe's last byte, once its stream is closed, and lets the pipe go.
void EndCapture(TextCapture& capture) {
    WaitForSingleObject(capture.reader, INFINITE);
    CloseHandle(capture.reader);
    _close(capture.readEnd);
}

bool LeadsSomewhere(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void ShowCapturedText(TextCapture& capture) {
    if (capture.file == nullptr) {
        return;
    }
    std::fclose(capture.file);
    capture.file = nullptr;
    EndCapture(capture);
    // The lines end in line feeds; a box shows no empty line after the last.
    while (!capture.text.empty() && capture.text.back() == '\n') {
        capture.text.pop_back();
    }
    if (!capture.text.empty()) {
        ShowWarningBox(capture.text.c_str());
    }
}

// Fault mended: see docs/behaviour.md, "Settings problems are easy to read and to find".
// A GUI program started from a console gets no standard output there: it joins that console and
// writes its answer into it, through the wide function, so that any file name shows as it is.
std::FILE* StartAnswerOutput(AnswerOutput& output) {
    output.console = nullptr;
    if (LeadsSomewhere(GetStdHandle(STD_OUTPUT_HANDLE)) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return stdout;
    }
    std::FILE* stream = StartTextCapture(output.capture);
    if (stream == stderr) {
        return stdout;
    }
    output.console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (output.console == INVALID_HANDLE_VALUE) {
        output.console = nullptr;
        std::fclose(stream);
        EndCapture(output.capture);
        return stdout;
    }
    return stream;
}

bool EndAnswerOutput(AnswerOutput& output) {
    if (output.console == nullptr) {
        return true;
    }
    // The answer has closed the stream; the reader ends with the pipe.
    output.capture.file = nullptr;
    EndCapture(output.capture);
    const std::wstring text = WideFromUtf8(output.capture.text);
    DWORD written = 0;
    const bool wrote = WriteConsoleW(output.console, text.c_str(), static_cast<DWORD>(text.size()),
                                     &written, nullptr) != 0 &&
                       written == text.size();
    CloseHandle(output.console);
    output.console = nullptr;
    return wrote;
}
