// The Windows game's command line as UTF-8 arguments.
#include "shell/win32/command_line_args.h"

#include <windows.h>

#include "shell/win32/wide_text.h"

bool ReadCommandLineArguments(CommandLineArguments& arguments) {
    int count = 0;
    LPWSTR* wideArguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wideArguments == nullptr) {
        return false;
    }
    arguments.texts.clear();
    for (int index = 0; index < count; ++index) {
        arguments.texts.push_back(Utf8FromWide(wideArguments[index]));
    }
    // The array and its strings share one block, so this single call comes after the last
    // conversion.
    LocalFree(wideArguments);
    // Pointers are taken only once texts has stopped growing: a push_back that reallocates moves
    // the strings and would leave earlier pointers dangling.
    arguments.pointers.clear();
    for (const std::string& text : arguments.texts) {
        arguments.pointers.push_back(text.c_str());
    }
    arguments.pointers.push_back(nullptr);
    return true;
}
