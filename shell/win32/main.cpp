// The game's entry point on Windows: answers its command line, reads the settings file, registers
// the window class, then lets the session run its passes; the window of each pass is this shell's.
#include <windows.h>

#include <cstdio>

#include "session/command_line.h"
#include "session/game_constants.h"
#include "session/shell_services.h"
#include "session/start_up.h"
#include "shell/win32/command_line_args.h"
#include "shell/win32/game_window.h"
#include "shell/win32/message_loop.h"
#include "shell/win32/settings_location.h"
#include "shell/win32/text_capture.h"

namespace {

constexpr HelpWording HelpWords{
    .settingsPlace = SettingsPlaceText,
    .toggleRequest = "Window message 1025 (WM_USER + 1) sent to the game's window\n",
    .windowSystemFailure = "  -1   the window class could not be registered\n"};

bool RegisterGameClass(const AppInfo& app) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    windowClass.lpfnWndProc = GameWindowProc;
    windowClass.hInstance = app.instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOWTEXT + 1);
    windowClass.lpszClassName = app.className;
    return RegisterClassExA(&windowClass) != 0;
}

constexpr const char* CommandLineUnreadableText = "quenvel2: the command line could not be read";
// As the Linux game tells an answer its stdout did not take.
constexpr const char* ConsoleUnwritableText = "quenvel2: writing to the console failed\n";

// Whether the command line asks for an answer printed on the standard output, which closes it.
bool AsksForPrintedAnswer(CommandLineAction action) {
    return action == CommandLineAction::PrintHelp || action == CommandLineAction::PrintVersion ||
           action == CommandLineAction::ListKeys || action == CommandLineAction::CheckSettings;
}

// Answers the command line and reads the settings file before any window, as the Linux game does.
// The help, the version, the key names and the settings file's check go to the standard output, or
// into the console the game was started from; a refusal, which the Linux game writes on its
// terminal, is shown in a warning box, since a GUI program has no console of its own. False when
// the run ends here, with its exit status in status.
bool ReadStartCommandLine(Settings& settings, int& status) {
    CommandLineArguments arguments;
    if (!ReadCommandLineArguments(arguments)) {
        ShowWarningBox(CommandLineUnreadableText);
        status = ExitBadCommandLine;
        return false;
    }
    const CommandLine commandLine =
        ReadCommandLine(static_cast<int>(arguments.texts.size()), arguments.pointers.data());
    TextCapture refusal;
    std::FILE* err = StartTextCapture(refusal);
    bool play = false;
    if (AsksForPrintedAnswer(commandLine.action)) {
        AnswerOutput answer;
        std::FILE* out = StartAnswerOutput(answer);
        status = commandLine.action == CommandLineAction::CheckSettings
                     ? CheckSettings(commandLine, DefaultSettingsPath().c_str(), out, err)
                     : AnswerCommandLine(commandLine, HelpWords, out, err);
        if (!EndAnswerOutput(answer)) {
            std::fputs(ConsoleUnwritableText, err);
            status = ExitBadCommandLine;
        }
    } else if (commandLine.action != CommandLineAction::Play) {
        status = AnswerCommandLine(commandLine, HelpWords, stdout, err);
    } else if (ReadStartSettings(commandLine, DefaultSettingsPath().c_str(), err, settings)) {
        play = true;
    } else {
        status = ExitBadCommandLine;
    }
    ShowCapturedText(refusal);
    return play;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    Settings settings;
    int status = ExitAnswered;
    if (!ReadStartCommandLine(settings, status)) {
        return status;
    }
    if (!RegisterGameClass(AppInfo{instance, WindowClassName})) {
        ShowWarningBox(RegisterFailedText);
        ShowWarningBox(RegisterErrorText);
        return ExitRegisterFailed;
    }
    status = PlayWithSettings(settings);
    UnregisterClassA(WindowClassName, instance);
    return status;
}
