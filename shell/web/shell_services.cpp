// The browser shell's answers to the session's needs (session/shell_services.h): the page's clock,
// a WebGL context on the page's canvas as the game's window, the page's events as its loop, the
// page's elements for its boxes, and the stored items as the settings and best-score files.
#include "session/shell_services.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "scene/letterbox.h"
#include "session/settings_report.h"
#include "shell/web/canvas_view.h"
#include "shell/web/frame_schedule.h"
#include "shell/web/game_pads.h"
#include "shell/web/key_elements.h"
#include "shell/web/keyboard.h"
#include "shell/web/page_library.h"
#include "shell/web/page_text.h"
#include "shell/web/page_watch.h"
#include "shell/web/settings_file.h"
#include "shell/web/touch_zones.h"

namespace {

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gameContext;

// The stored settings text while the session reads it as a file.
std::string settingsText;

}  // namespace

// The page's monotonic clock in milliseconds, truncated to 32 bits as the desktop's tick is.
TickMs ReadTick() {
    return static_cast<TickMs>(static_cast<uint64_t>(emscripten_get_now()));
}

// The page has one window, its canvas, whatever the mode: the settings' fullscreen and start mean
// nothing on a page, which may go fullscreen only when the player asks (keyboard.h,
// key_elements.h).
WindowOpening OpenGameWindow(WindowMode) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // The scene is opaque and its lines as the desktop draws them: no alpha to blend with the page,
    // no multisampling, and no depth or stencil, which the scene never tests.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    // The scene needs no extension of WebGL 1, and turning every one on costs the page's start a
    // third of its time under a software GL.
    attributes.enableExtensionsByDefault = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    gameContext = emscripten_webgl_create_context(GameCanvas, &attributes);
    if (gameContext <= 0) {
        return WindowOpening::Failed;
    }
    if (emscripten_webgl_make_context_current(gameContext) != EMSCRIPTEN_RESULT_SUCCESS) {
        CloseGameWindow();
        return WindowOpening::Failed;
    }
    WebStartFixedFunctionGl();
    FitCanvasToPage();
    ResizeView(DrawableWidth(), DrawableHeight());
    return WindowOpening::Opened;
}

// Kept on purpose (docs/behaviour.md): Escape on the title ends the program with exit status 1. A
// page has no program to end, so its pass never ends and the game stays on the title: the page's
// listeners and frames run the game from here on, and the call leaves the stack to the browser
// with the runtime kept alive, never asking PassIsOver.
void RunGameWindow() {
    StartFrameSchedule();
    StartKeyboard();
    StartTouchZones();
    StartKeyElements();
    StartPads();
    StartPageWatch();
    emscripten_exit_with_live_runtime();
}

void CloseGameWindow() {
    if (gameContext > 0) {
        emscripten_webgl_destroy_context(gameContext);
        gameContext = 0;
    }
}

// The page's warning element in place of a box.
void ShowWarningBox(const char* text) {
    ShowPageWarning(text);
}

void ReportFailedBuild() {
    ShowPageWarning(
        "Building the game's textures and pictures failed: a canvas, font or picture "
        "could not be made.");
}

// The one file the page opens is the settings text that the settings panel stored, read as
// "settings.ini"; no text there is no file.
std::FILE* OpenFileForReading(const char* utf8Path) {
    if (std::strcmp(utf8Path, SettingsFileName) == 0) {
        settingsText = ReadStoredItem(StoredSettingsItem);
        if (!settingsText.empty()) {
            return fmemopen(settingsText.data(), settingsText.size(), "r");
        }
    }
    errno = ENOENT;
    return nullptr;
}

// A line each in the settings panel, as on a terminal.
void ReportSettingsProblems(const SettingsReport& report) {
    std::string lines;
    for (const std::string& line : ToldSettingsProblemLines(report)) {
        lines += lines.empty() ? line : "\n" + line;
    }
    ShowSettingsProblems(lines);
}

const char* BestScorePlace() {
    return StoredBestScoreItem;
}

// The item's bytes as a file's, copied into the session's buffer; an item, even an empty one, is a
// file.
bool ReadBestScore(char* bytes, size_t capacity, size_t& size) {
    const int length = WebCopyStoredItem(StoredBestScoreItem, bytes, static_cast<int>(capacity));
    if (length < 0) {
        errno = ENOENT;
        return false;
    }
    size = std::min(static_cast<size_t>(length), capacity);
    return true;
}

// The page runs on one thread, and setItem replaces an item whole, so nothing can come between
// reading the best score, comparing and storing it. Two tabs of one browser share the storage, and
// the higher of two games ending in both at the same moment may be lost; the Web Locks API would
// cover them.
bool LockBestScore() {
    return true;
}

void UnlockBestScore() {}

bool ReplaceBestScore(const char* bytes, size_t size) {
    return StoreItem(StoredBestScoreItem, bytes, size);
}

// On the page's warning line, and on the console as a warning: an error there is a fault of the
// page, this is the player's storage.
void ReportBestScoreProblem(const char* line) {
    ShowPageWarning(line);
    emscripten_log(EM_LOG_WARN, "%s", line);
}
