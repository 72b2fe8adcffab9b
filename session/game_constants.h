// What both shells share: the window's caption and class, message texts, exit statuses, the toggle.
#pragma once

constexpr const char* WindowClassName = "OpenGL";
constexpr const char* WindowTitle = "Quenvel2 - A Game by Tobrel (Hespengar)";
constexpr int WindowWidth = 640;
constexpr int WindowHeight = 480;
constexpr int WindowBitsPerPixel = 32;

constexpr const char* ErrorCaption = "Error";
constexpr const char* ModeSwitchFailedText = "Mode Switch Failed.\nRunning In Windowed Mode.";
constexpr const char* RegisterFailedText = "RegisterClassEx Failed!";
constexpr const char* RegisterErrorText = "Error Registering Window Class!";
constexpr const char* CreateWindowFailedText = "Error Creating OpenGL Window";

// Window message 1025: switch between fullscreen and a window, and restart at the title.
constexpr unsigned int ToggleFullscreenMessage = 0x0400 + 1;

constexpr int ExitClosed = 0;
constexpr int ExitRegisterFailed = -1;
// Escape released on the title: the game's normal way out, not an error.
constexpr int ExitFromTitle = 1;
// A window, its context or the start-up build failed.
constexpr int ExitStartFailed = 2;
