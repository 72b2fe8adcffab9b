// The folders Windows names in the environment, read as UTF-16 so that any user's name comes whole.
#include "shell/win32/environment_folder.h"

#include <windows.h>

#include "shell/win32/wide_text.h"

std::string EnvironmentFolder(const wchar_t* variable) {
    const DWORD size = GetEnvironmentVariableW(variable, nullptr, 0);
    if (size <= 1) {
        return "";
    }
    std::wstring folder(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(variable, folder.data(), size);
    if (length == 0 || length >= size) {
        return "";
    }
    folder.resize(length);
    return Utf8FromWide(folder);
}
