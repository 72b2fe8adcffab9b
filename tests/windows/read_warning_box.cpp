// Prints the text of the game's warning box, found by its caption "Error", in UTF-8 on stdout, byte
// for byte as the box holds it, then a line feed; exits 1 while there is no such box.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "session/game_constants.h"

namespace {

// A message box is a dialog whose text is the one static control with a text; its icon is another
// static control, with none.
BOOL CALLBACK PrintStaticText(HWND child, LPARAM found) {
    wchar_t className[16];
    if (GetClassNameW(child, className, 16) == 0 || lstrcmpiW(className, L"Static") != 0) {
        return TRUE;
    }
    const int length = GetWindowTextLengthW(child);
    if (length == 0) {
        return TRUE;
    }
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(child, text.data(), length + 1);
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), length, utf8.data(), size, nullptr, nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

}  // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);
    HWND box = FindWindowA("#32770", ErrorCaption);
    if (box == nullptr) {
        return 1;
    }
    bool found = false;
    EnumChildWindows(box, PrintStaticText, reinterpret_cast<LPARAM>(&found));
    return found ? 0 : 1;
}
