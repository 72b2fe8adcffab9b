// Fuzzes the settings file's text: whatever its bytes, each problem is on a line of the file, in
// the file's order, and one printable line as a stream tells it, and the settings hold only what
// the game can use: each key bound to one of the actions or none, F11 to none, a fullscreen mode
// for fullscreen.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "session/settings.h"
#include "session/settings_report.h"

namespace {

constexpr std::string_view FileName = "fuzz.ini";
// A problem's own words and its quotes of at most 40 bytes, each escaped to at most 4 per byte.
constexpr size_t MaxProblemBytes = 400;

void Fail(const char* what, const std::string& problem) {
    std::fprintf(stderr, "settings fuzzer: %s: %s\n", what, problem.c_str());
    std::abort();
}

// Every byte printable ASCII or part of UTF-8 beyond it: the quotes escape the rest.
bool IsPrintable(const std::string& problem) {
    for (const char c : problem) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Settings settings = DefaultSettings();
    std::vector<SettingsProblem> problems;
    ReadSettingsText(text, settings, problems);

    long lines = 1;
    for (const char c : text) {
        lines += c == '\n';
    }
    long lastLine = 0;
    for (const SettingsProblem& entry : problems) {
        const std::string problem = SettingsProblemLine(FileName, entry);
        const long line = entry.lineNumber;
        if (line < 1 || line > lines) {
            Fail("a problem does not name a line of the file", problem);
        }
        if (line < lastLine) {
            Fail("a problem comes before one of an earlier line", problem);
        }
        lastLine = line;
        if (!IsPrintable(problem)) {
            Fail("a problem is not one printable line", problem);
        }
        if (problem.size() > MaxProblemBytes) {
            Fail("a problem is too long to have quoted at most 40 bytes", problem);
        }
    }
    for (int key = 0; key < KeyNameCount; ++key) {
        const Action action = settings.keys.actionOf[key];
        if (static_cast<int>(action) < 0 || static_cast<int>(action) >= ActionCount) {
            Fail("a key is bound to no action of the game's", std::string(NameOfKey(Key(key))));
        }
    }
    if (settings.keys.actionOf[DisplaySwitchKey] != Action::None ||
        settings.keys.actionOf[NoKey] != Action::None) {
        Fail("F11 or no key is bound", "");
    }
    if (settings.fullscreenMode != WindowMode::SwitchedFullscreen &&
        settings.fullscreenMode != WindowMode::DesktopFullscreen) {
        Fail("fullscreen is a window", "");
    }
    return 0;
}
