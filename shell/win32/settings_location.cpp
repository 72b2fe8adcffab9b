// Where the Windows game looks for its settings file, and how it opens the file a player names.
#include "shell/win32/settings_location.h"

#include <io.h>
#include <windows.h>

#include <cerrno>

#include "shell/win32/environment_folder.h"
#include "shell/win32/wide_text.h"

namespace {

constexpr const char* SettingsFileInAppData = "\\Quenvel2\\settings.ini";

}  // namespace

std::string DefaultSettingsPath() {
    const std::string appData = EnvironmentFolder(L"APPDATA");
    return appData.empty() ? "" : appData + SettingsFileInAppData;
}

// The name goes to Windows as UTF-16, so that any file a player can name opens.
// Fault mended: see docs/behaviour.md, "A FIFO in a file's place does not hold the start".
// A pipe (a named pipe, or under Wine a FIFO of the host) or a device such as CON opens at once
// but its first read may wait for ever, so only a file on a disk is read; anything else is an
// invalid argument, as on Linux.
std::FILE* OpenDiskFile(const char* utf8Path) {
    std::FILE* file = _wfopen(WideFromUtf8(utf8Path).c_str(), L"rb");
    if (file == nullptr) {
        return nullptr;
    }
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        std::fclose(file);
        errno = EINVAL;
        return nullptr;
    }
    return file;
}
