// Where the Windows game looks for its settings file, and how it opens the file a player names.
#include "shell/win32/settings_location.h"

#include <windows.h>

#include "session/shell_services.h"
#include "shell/win32/wide_text.h"

namespace {

constexpr const char* SettingsFileInAppData = "\\Quenvel2\\settings.ini";

}  // namespace

std::string DefaultSettingsPath() {
    const DWORD size = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (size <= 1) {
        return "";
    }
    std::wstring appData(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", appData.data(), size);
    if (length == 0 || length >= size) {
        return "";
    }
    appData.resize(length);
    return Utf8FromWide(appData) + SettingsFileInAppData;
}

// The name goes to Windows as UTF-16, so that any file a player can name opens.
std::FILE* OpenFileForReading(const char* utf8Path) {
    return _wfopen(WideFromUtf8(utf8Path).c_str(), L"rb");
}
