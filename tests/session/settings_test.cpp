// The settings file: every key name, the file's text against the settings and problem lines it
// gives, and real files that cannot be read, are too large or are empty.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "scratch_directory.h"
#include "session/settings.h"
#include "session/settings_report.h"

namespace {

using namespace std::string_literals;

// The keys in the order --list-keys prints them.
constexpr const char* EveryKeyName =
    "A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, "
    "0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "
    "F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, "
    "F13, F14, F15, F16, F17, F18, F19, F20, F21, F22, F23, F24, "
    "Left, Right, Up, Down, Space, Enter, Tab, Backspace, Escape, Insert, Delete, Home, End, "
    "Page Up, Page Down, "
    "Keypad 0, Keypad 1, Keypad 2, Keypad 3, Keypad 4, Keypad 5, Keypad 6, Keypad 7, Keypad 8, "
    "Keypad 9, Keypad ., Keypad Enter, Keypad +, Keypad -, Keypad *, Keypad /, "
    "Keypad Insert, Keypad End, Keypad Down, Keypad Page Down, Keypad Left, Keypad Clear, "
    "Keypad Right, Keypad Home, Keypad Up, Keypad Page Up, Keypad Delete, "
    "Left Shift, Right Shift, Left Ctrl, Right Ctrl, Left Alt, Right Alt";

// Joins the names of the keys in enum order and compares the whole text, so a key that is missing,
// added or moved fails, as does a name that does not lead back to its own key.
TEST(KeyNames, EveryKeyHasItsNameInOrderAndIsFoundByIt) {
    std::string names;
    for (int key = NoKey + 1; key < KeyNameCount; ++key) {
        const std::string_view name = NameOfKey(static_cast<Key>(key));
        names += (names.empty() ? "" : ", ") + std::string(name);
        EXPECT_EQ(FindKey(name), key) << name;
    }
    EXPECT_EQ(names, EveryKeyName);
    // The values just outside the named range, at both ends, give an empty name instead of reading
    // past the table of names.
    EXPECT_EQ(NameOfKey(NoKey), "");
    EXPECT_EQ(NameOfKey(KeyNameCount), "");
    EXPECT_EQ(NameOfKey(static_cast<Key>(-1)), "");
}

// Letters match in either case, spaces at the ends are dropped, and a run of spaces or tabs counts
// as one space. The space between words is still required, so "pageup" is no key, and the whole
// name must match, so neither "keypad" nor "page up down" finds one. F11 is found here although
// the settings refuse to bind it.
TEST(KeyNames, APlayersNameIsFoundWhateverItsCaseAndSpaces) {
    const struct {
        const char* name;
        Key key;
    } cases[] = {
        {"page up", KeyPageUp},
        {"  PAGE   up  ", KeyPageUp},
        {"keypad\t4", static_cast<Key>(KeyKeypad0 + 4)},
        {"KEYPAD PAGE  DOWN", KeyKeypadPageDown},
        {"a", KeyA},
        {"f11", DisplaySwitchKey},
        {"keypad .", KeyKeypadPoint},
        {"pageup", NoKey},
        {"page up down", NoKey},
        {"keypad", NoKey},
        {"F25", NoKey},
        {"", NoKey},
        {"   ", NoKey},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(FindKey(entry.name), entry.key) << "'" << entry.name << "'";
    }
}

// The action's keys in the order of the key names.
std::string KeysOf(const Settings& settings, Action action) {
    // Each key holds one action in actionOf, so a key can never be listed under two. The scan runs
    // in key order, not in the order of the file: "left = Left, Keypad 4, A" comes out as "A,
    // Left, Keypad 4".
    std::string text;
    const char* separator = "";
    for (int key = 0; key < KeyNameCount; ++key) {
        if (settings.keys.actionOf[key] == action) {
            text += separator + std::string(NameOfKey(static_cast<Key>(key)));
            separator = ", ";
        }
    }
    return text;
}

// The settings as a line: each action's keys, then the display; help and the choices of the tiles,
// the marks and the best score only where they are not the defaults.
std::string Describe(const Settings& settings) {
    std::string text;
    // These four actions are written even when they have no key, so an action that lost all its
    // keys shows as "left = " with nothing after it.
    for (const Action action : {Action::Left, Action::Right, Action::Drop, Action::Quit}) {
        text += std::string(text.empty() ? "" : " | ") + NameOfAction(action) + " = " +
                KeysOf(settings, action);
    }
    // Help without a key differs from "F1" too, so it is written as an empty list and a case can
    // expect it.
    const std::string helpKeys = KeysOf(settings, Action::Help);
    if (helpKeys != "F1") {
        text += " | help = " + helpKeys;
    }
    // No expected text holds the last branch, so a fullscreen mode that is neither of the two
    // makes the comparison fail visibly.
    text += settings.fullscreenMode == WindowMode::SwitchedFullscreen  ? " | fullscreen = switch"
            : settings.fullscreenMode == WindowMode::DesktopFullscreen ? " | fullscreen = desktop"
                                                                       : " | fullscreen = window?";
    text += settings.startFullscreen ? " | start = fullscreen" : " | start = window";
    if (settings.tiles == TilePalette::Clear) {
        text += " | tiles = clear";
    }
    if (settings.blink == BlinkStyle::Steady) {
        text += " | blink = steady";
    }
    if (settings.keepBestScore) {
        text += " | best = on";
    }
    return text;
}

// What Describe gives for untouched settings. Help on F1, the classic tiles and marks and the best
// score switched off do not appear, as Describe leaves them out.
constexpr const char* Defaults =
    "left = Left, Keypad Left | right = Right, Keypad Right | drop = Space | quit = Escape | "
    "fullscreen = switch | start = fullscreen";

// The second line under fullscreen holds nothing but a comment, so the case that reads this text
// also shows that such a line counts as blank and gives no problem.
constexpr const char* ExampleFile = R"([keys]
left  = Left, Keypad 4, A
right = Right, Keypad 6, D
drop  = Space, Down
quit  = Escape

[display]
fullscreen = switch     # switch: the display goes to 640x480 (the default, as today)
                        # desktop: fullscreen at the desktop's own mode, the scene letterboxed
start = fullscreen      # or: window (a 640x480 window, no box)
)";

// The problems as the lines of a stream name them, every one of them.
std::vector<std::string> Lines(std::string_view fileName,
                               const std::vector<SettingsProblem>& problems) {
    // The lines are made one by one instead of through ToldSettingsProblemLines, which stops after
    // 20, so a test sees each problem.
    std::vector<std::string> lines;
    for (const SettingsProblem& problem : problems) {
        lines.push_back(SettingsProblemLine(fileName, problem));
    }
    return lines;
}

struct TextCase {
    const char* name;
    // A std::string, because some texts hold a NUL byte, where a C string would end; those
    // literals carry the s suffix to keep their full length. Other texts hold malformed UTF-8: a
    // lead byte with nothing after it, an overlong form, a surrogate, a value above U+10FFFF, a
    // cut sequence and a lone continuation byte. They stand after a #, and the line is still
    // refused whole.
    std::string text;
    std::string settings;
    // Quoted words are cut at 40 bytes of the file, counted before control characters are escaped.
    // In the last case "Fo", 7F, "o", C2 and 9B make 6 bytes, so 34 of the 40 y's remain, and
    // "..." marks the cut. The quoted text in a message can therefore be longer than 40
    // characters.
    std::vector<std::string> problems;
};

// The first valid line for a name wins, and a later one is reported with the number of the first.
// A line that is refused, for its length, a NUL byte or bad UTF-8, sets nothing, so a later line
// may still set the same name. Unknown words and misplaced names leave the setting as it was.
TEST(SettingsText, EachFileGivesItsSettingsAndItsProblemLines) {
    // "left = A" is 8 bytes, so 992 spaces bring the line to exactly 1000. The case then adds one
    // more space to a second copy, and that line is refused for its length before its name could
    // count as set twice.
    const std::string longLine = "left = A" + std::string(1000 - 8, ' ');
    // A key goes to the first line that binds it. The default keys of an action are held for it
    // only if the file does not set that action: "left = Space" is refused while drop is unset,
    // yet left and right can swap their keys, since both are set. Help is the exception and gives
    // up F1 silently. An action whose listed keys are all refused falls back on those of its
    // defaults still free: with Keypad Left bound to right, left keeps Left alone.
    const TextCase cases[] = {
        {"an empty file", "", Defaults, {}},
        {"the tiles, the marks and the best score chosen",
         "[display]\nTiles = Clear\nblink = steady\n[game]\nbest = on\n",
         std::string(Defaults) + " | tiles = clear | blink = steady | best = on",
         {}},
        {"the other words of each choice, and a choice in the wrong section",
         "[display]\ntiles = classic\nblink = classic\nbest = on\n[game]\nbest = off\n"
         "tiles = clear\nbest = on\nsound = on\n",
         Defaults,
         {"settings.ini:4: 'best' belongs in [game], not [display]; this line is ignored",
          "settings.ini:7: 'tiles' belongs in [display], not [game]; this line is ignored",
          "settings.ini:8: best was set on line 6 already; this line is ignored",
          "settings.ini:9: unknown name 'sound' in [game]; the only name is best"}},
        {"unknown words for the new choices",
         "[display]\ntiles = pastel\nblink = off\n[game]\nbest = yes\n",
         Defaults,
         {"settings.ini:2: unknown value 'pastel' for tiles; the values are classic and clear",
          "settings.ini:3: unknown value 'off' for blink; the values are classic and steady",
          "settings.ini:5: unknown value 'yes' for best; the values are on and off"}},
        {"F1 bound to another action leaves help without a key; help bound elsewhere frees F1",
         "[keys]\nquit = Escape, F1\n",
         "left = Left, Keypad Left | right = Right, Keypad Right | drop = Space | "
         "quit = F1, Escape | help =  | fullscreen = switch | start = fullscreen",
         {}},
        {"help on another key",
         "[keys]\nhelp = H\ndrop = Space, F1\n",
         "left = Left, Keypad Left | right = Right, Keypad Right | drop = F1, Space | "
         "quit = Escape | help = H | fullscreen = switch | start = fullscreen",
         {}},
        {"the example file",
         ExampleFile,
         "left = A, Left, Keypad 4 | right = D, Right, Keypad 6 | drop = Down, Space | "
         "quit = Escape | fullscreen = switch | start = fullscreen",
         {}},
        {"comments after # and ; anywhere",
         "# keys\n; more\n[keys] # the keys\nleft = A ; not B\ndrop = B#C\n[display];x\n"
         "fullscreen = desktop # switch\n",
         "left = A | right = Right, Keypad Right | drop = B | quit = Escape | "
         "fullscreen = desktop | start = fullscreen",
         {}},
        {"CRLF line ends and a last line without one",
         "[keys]\r\nleft = A\r\n\r\n[display]\r\nstart = window",
         "left = A | right = Right, Keypad Right | drop = Space | quit = Escape | "
         "fullscreen = switch | start = window",
         {}},
        {"a byte-order mark",
         "\xEF\xBB\xBF[keys]\nleft = A\n",
         "left = A | right = Right, Keypad Right | drop = Space | quit = Escape | "
         "fullscreen = switch | start = fullscreen",
         {}},
        {"sections, names, values and keys in any case",
         "[KEYS]\nLeft = a, KEYPAD 4\n[Display]\nFullScreen = DESKTOP\nSTART = Window\n",
         "left = A, Keypad 4 | right = Right, Keypad Right | drop = Space | quit = Escape | "
         "fullscreen = desktop | start = window",
         {}},
        {"spaces and tabs around words, runs of them inside a key name",
         "  [ keys ]  \n\tleft=A,B  ,  page   up\t\nright\t=\tD\n",
         "left = A, B, Page Up | right = D | drop = Space | quit = Escape | "
         "fullscreen = switch | start = fullscreen",
         {}},
        {"an unknown section, whose lines are ignored silently",
         "[sound]\nvolume = 3\nnonsense\nleft = \0\n[keys]\nleft = A\n"s,
         "left = A | right = Right, Keypad Right | drop = Space | quit = Escape | "
         "fullscreen = switch | start = fullscreen",
         {"settings.ini:1: unknown section '[sound]'; the lines under it are ignored (the "
          "sections are [keys], [display] and [game])"}},
        {"unknown names and values",
         "[keys]\njump = A\n[display]\nvsync = on\nfullscreen = maybe\nstart =\n",
         Defaults,
         {"settings.ini:2: unknown name 'jump' in [keys]; the actions are left, right, drop, "
          "quit and help",
          "settings.ini:4: unknown name 'vsync' in [display]; the names are fullscreen, start, "
          "tiles and blink",
          "settings.ini:5: unknown value 'maybe' for fullscreen; the values are switch and "
          "desktop",
          "settings.ini:6: unknown value '' for start; the values are fullscreen and window"}},
        {"an unknown key beside a key, and alone",
         "[keys]\nleft = Foo, A\nright = Ctrl+D\n",
         "left = A | right = Right, Keypad Right | drop = Space | quit = Escape | "
         "fullscreen = switch | start = fullscreen",
         {"settings.ini:2: unknown key 'Foo'; quenvel2 --list-keys lists the key names",
          "settings.ini:3: unknown key 'Ctrl+D'; quenvel2 --list-keys lists the key names"}},
        {"a key bound on an earlier line, and twice on one line",
         "[keys]\nleft = A\nright = a, D, d\n",
         "left = A | right = D | drop = Space | quit = Escape | fullscreen = switch | "
         "start = fullscreen",
         {"settings.ini:3: 'A' is bound to left on line 2; it stays so",
          "settings.ini:3: 'D' is bound to right on line 3; it stays so"}},
        {"a key of an action the file does not name",
         "[keys]\nleft = Space, A\n",
         "left = A | right = Right, Keypad Right | drop = Space | quit = Escape | "
         "fullscreen = switch | start = fullscreen",
         {"settings.ini:2: 'Space' is bound to drop by default; it stays so"}},
        {"F11 and Alt+Enter",
         "[keys]\nleft = f11\nright = alt + enter, D, Alt+Enter\n",
         "left = Left, Keypad Left | right = D | drop = Space | quit = Escape | "
         "fullscreen = switch | start = fullscreen",
         {"settings.ini:2: F11 switches between fullscreen and the window and cannot be bound",
          "settings.ini:3: Alt+Enter switches between fullscreen and the window and cannot be "
          "bound",
          "settings.ini:3: Alt+Enter switches between fullscreen and the window and cannot be "
          "bound"}},
        {"an empty list, and an empty name in a list",
         "[keys]\nleft =\nright = D,,E,\n",
         "left = Left, Keypad Left | right = D, E | drop = Space | quit = Escape | "
         "fullscreen = switch | start = fullscreen",
         {"settings.ini:2: the key list of left is empty; it keeps its keys",
          "settings.ini:3: an empty key name in the list of right",
          "settings.ini:3: an empty key name in the list of right"}},
        {"a line of 1,000 bytes is read, one over is not",
         "[keys]\n" + longLine + "\n" + longLine + " \nright = D\n",
         "left = A | right = D | drop = Space | quit = Escape | fullscreen = switch | "
         "start = fullscreen",
         {"settings.ini:3: the line is over 1,000 bytes; it is ignored"}},
        {"a NUL byte",
         "[keys]\nleft = A\0\nright = D\n"s,
         "left = Left, Keypad Left | right = D | drop = Space | quit = Escape | "
         "fullscreen = switch | start = fullscreen",
         {"settings.ini:2: the line holds a NUL byte; it is ignored"}},
        {"bytes that are not UTF-8, and UTF-8 that is",
         "[keys]\nleft = A # caf\xE9\nleft = A # \xC0\xAF\nleft = A # \xED\xA0\x80\n"
         "left = A # \xF4\x90\x80\x80\nleft = A # \xE2\x82\nleft = A # \x80\n"
         "right = D # caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAE\n",
         "left = Left, Keypad Left | right = D | drop = Space | quit = Escape | "
         "fullscreen = switch | start = fullscreen",
         {"settings.ini:2: the line is not valid UTF-8; it is ignored",
          "settings.ini:3: the line is not valid UTF-8; it is ignored",
          "settings.ini:4: the line is not valid UTF-8; it is ignored",
          "settings.ini:5: the line is not valid UTF-8; it is ignored",
          "settings.ini:6: the line is not valid UTF-8; it is ignored",
          "settings.ini:7: the line is not valid UTF-8; it is ignored"}},
        {"left and right swapped",
         "[keys]\nleft = Right, Keypad Right\nright = Left, Keypad Left\n",
         "left = Right, Keypad Right | right = Left, Keypad Left | drop = Space | "
         "quit = Escape | fullscreen = switch | start = fullscreen",
         {}},
        {"an action set on two lines",
         "[keys]\nleft = A\n[display]\n[keys]\nLEFT = B\n[display]\nstart = window\n"
         "start = fullscreen\n",
         "left = A | right = Right, Keypad Right | drop = Space | quit = Escape | "
         "fullscreen = switch | start = window",
         {"settings.ini:5: left was set on line 2 already; this line is ignored",
          "settings.ini:8: start was set on line 7 already; this line is ignored"}},
        {"an action left with no key keeps those of its keys that are free",
         "[keys]\nright = Keypad Left\nleft = Space\n",
         "left = Left | right = Keypad Left | drop = Space | quit = Escape | "
         "fullscreen = switch | start = fullscreen",
         {"settings.ini:3: 'Space' is bound to drop by default; it stays so"}},
        {"an action whose keys are all taken",
         "[keys]\nright = Left, Keypad Left\nleft = Escape\n",
         "left =  | right = Left, Keypad Left | drop = Space | quit = Escape | "
         "fullscreen = switch | start = fullscreen",
         {"settings.ini:3: 'Escape' is bound to quit by default; it stays so",
          "settings.ini:3: left has no key: its own keys are bound to other actions"}},
        {"lines that are neither a header nor a setting, or before any header",
         "left = A\n[keys]\njust words\n[keys\n= A\n[]\nquit = Q\n",
         Defaults,
         {"settings.ini:1: 'left = A' comes before any [keys], [display] or [game]; it is ignored "
          "('left' "
          "belongs in [keys])",
          "settings.ini:3: 'just words' is neither a [section] header nor name = value",
          "settings.ini:4: '[keys' is neither a [section] header nor name = value",
          "settings.ini:5: '= A' is neither a [section] header nor name = value",
          "settings.ini:6: unknown section '[]'; the lines under it are ignored (the sections "
          "are [keys], [display] and [game])"}},
        {"a name of the other section, and one of none before any section",
         "Start = window\njump = up\n[keys]\nstart = window\nFullscreen = desktop\nleft = A\n"
         "[display]\nQUIT = Q\nstart = window\n",
         "left = A | right = Right, Keypad Right | drop = Space | quit = Escape | "
         "fullscreen = switch | start = window",
         {"settings.ini:1: 'Start = window' comes before any [keys], [display] or [game]; it is "
          "ignored "
          "('Start' belongs in [display])",
          "settings.ini:2: 'jump = up' comes before any [keys], [display] or [game]; it is ignored",
          "settings.ini:4: 'start' belongs in [display], not [keys]; this line is ignored",
          "settings.ini:5: 'Fullscreen' belongs in [display], not [keys]; this line is ignored",
          "settings.ini:8: 'QUIT' belongs in [keys], not [display]; this line is ignored"}},
        {"quoted text cut at 40 bytes with its control characters escaped",
         "[keys]\nleft = Fo\x7Fo\xC2\x9B" + std::string(40, 'y') + "\nright = \x01\x1B[2J\n",
         Defaults,
         {"settings.ini:2: unknown key 'Fo\\x7Fo\\xC2\\x9B" + std::string(34, 'y') +
              "'...; quenvel2 --list-keys lists the key names",
          "settings.ini:3: unknown key '\\x01\\x1B[2J'; quenvel2 --list-keys lists the key "
          "names"}},
    };
    for (const TextCase& entry : cases) {
        // Reading changes only what the text sets, so each case needs defaults of its own;
        // otherwise the choices of one would show up in the next.
        Settings settings = DefaultSettings();
        std::vector<SettingsProblem> problems;
        ReadSettingsText(entry.text, settings, problems);
        EXPECT_EQ(Describe(settings), entry.settings) << entry.name;
        // The reader is not given a file name; the name comes in only when the lines are made.
        // Comparing whole vectors checks the number and the order of the problems too, so a
        // needless message fails even where the settings are right.
        EXPECT_EQ(Lines("settings.ini", problems), entry.problems) << entry.name;
    }
}

// A report of count problems on lines 1, 2, ..., each saying which it is.
SettingsReport ReportOf(size_t count) {
    SettingsReport report{"C:\\Users\\Ann\\AppData\\Roaming\\Quenvel2\\settings.ini", {}};
    for (size_t index = 1; index <= count; ++index) {
        report.problems.push_back({static_cast<int>(index), "problem " + std::to_string(index)});
    }
    return report;
}

TEST(SettingsReport, AtMost20ProblemsAreToldThenHowManyMore) {
    // Up to 20 problems each get a line; beyond that one closing line gives the rest, so there are
    // never more than 21. For 21 problems the rest is 1 and the word is singular; for 1500 it is
    // 1480.
    const struct {
        size_t count;
        size_t toldLines;
        const char* lastLine;
    } cases[] = {
        {1, 1, "problem 1"},
        {20, 20, "problem 20"},
        {21, 21, "... and 1 more problem"},
        {60, 21, "... and 40 more problems"},
        {1500, 21, "... and 1480 more problems"},
    };
    for (const auto& entry : cases) {
        const SettingsReport report = ReportOf(entry.count);
        const std::vector<std::string> lines = ToldSettingsProblemLines(report);
        // Stops the test if the count is wrong, since front and back below need a list that is not
        // empty.
        ASSERT_EQ(lines.size(), entry.toldLines) << entry.count;
        EXPECT_EQ(lines.front(), report.fileName + ":1: problem 1") << entry.count;
        // Only the end is compared, because a problem's own line begins with the file name and
        // line number, while the closing line carries neither in the table.
        EXPECT_TRUE(lines.back().ends_with(entry.lastLine)) << entry.count << ": " << lines.back();

        // The box: the file's name once, then the same lines naming their line alone.
        const std::string box = SettingsProblemsBoxText(report);
        std::string expected = "The settings file " + report.fileName + ":";
        // The type is spelled out for min because the count is a size_t and 20 an int, which it
        // would not accept together.
        for (size_t index = 1; index <= std::min<size_t>(entry.count, 20); ++index) {
            expected += "\nline " + std::to_string(index) + ": problem " + std::to_string(index);
        }
        if (entry.count > 20) {
            expected += "\n"s + entry.lastLine;
        }
        EXPECT_EQ(box, expected) << entry.count;
    }
}

TEST(SettingsReport, AProblemOfTheWholeFileNamesNoLine) {
    const SettingsReport report{"settings.ini", {{0, "cannot be read: Is a directory"}}};
    EXPECT_EQ(ToldSettingsProblemLines(report),
              std::vector<std::string>{"settings.ini: cannot be read: Is a directory"});
    EXPECT_EQ(SettingsProblemsBoxText(report),
              "The settings file settings.ini:\nit cannot be read: Is a directory");
}

// Writes the file and gives its path.
std::string WriteFile(const std::string& path, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before its path is returned. Binary mode writes the bytes as they are, which the cases
    // with an exact size depend on.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

struct FileCase {
    const char* name;
    // Both the file that is opened and the name expected at the front of its problem lines.
    std::string path;
    std::string settings;
    std::vector<std::string> problems;
};

TEST(SettingsFile, FilesThatCannotBeReadOrAreTooLargeLeaveTheDefaults) {
    ScratchDirectory scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const std::string directory = scratch.Path() + "/settings.ini";
    // A directory can be opened for reading on Linux, and only the read fails, so this case gets
    // past fopen and tests the reader's own error.
    ASSERT_EQ(mkdir(directory.c_str(), 0755), 0);
    const std::string sparse = scratch.Path() + "/sparse.ini";
    {
        const int descriptor = open(sparse.c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(descriptor, 0);
        // Sets the length to 104857600 bytes without writing any data, so the file looks huge yet
        // takes almost no space.
        ASSERT_EQ(ftruncate(descriptor, 100 << 20), 0);
        close(descriptor);
    }
    // Blank lines to 64 KiB, and last the key that tells that all of it was read.
    const std::string lastLine = "left = A\n";
    const std::string full =
        "[keys]\n" + std::string(64 * 1024 - 7 - lastLine.size(), '\n') + lastLine;
    ASSERT_EQ(full.size(), 64u * 1024);
    // The A can come only from the very last line, so a reader that stopped early would give the
    // defaults here and fail.
    const std::string leftIsA =
        "left = A | right = Right, Keypad Right | drop = Space | quit = Escape | "
        "fullscreen = switch | start = fullscreen";
    // This message has no line number, as it concerns the whole file. Nothing of such a file is
    // kept, not even the lines that were within the limit.
    const std::string tooLarge =
        ": is over 64 KiB, too large to be a settings file; using the defaults";
    // The files are written while this table is built, so they all exist before the loop opens the
    // first. /proc/self/mem opens normally, but reading it at address 0, where nothing is mapped,
    // gives an input/output error.
    const FileCase cases[] = {
        {"a directory", directory, Defaults, {directory + ": cannot be read: Is a directory"}},
        {"a read error",
         "/proc/self/mem",
         Defaults,
         {"/proc/self/mem: cannot be read: Input/output error"}},
        {"a 100 MB sparse file", sparse, Defaults, {sparse + tooLarge}},
        {"a file of 64 KiB and a byte",
         WriteFile(scratch.Path() + "/over.ini", full + "\n"),
         Defaults,
         {scratch.Path() + "/over.ini" + tooLarge}},
        {"a file of 64 KiB", WriteFile(scratch.Path() + "/full.ini", full), leftIsA, {}},
        {"an empty file", WriteFile(scratch.Path() + "/empty.ini", ""), Defaults, {}},
        {"a problem names the file as given",
         WriteFile(scratch.Path() + "/bad.ini", "[keys]\nleft = Foo\n"),
         Defaults,
         {scratch.Path() + "/bad.ini:2: unknown key 'Foo'; quenvel2 --list-keys lists the key "
                           "names"}},
    };
    for (const FileCase& entry : cases) {
        std::FILE* file = std::fopen(entry.path.c_str(), "rb");
        ASSERT_NE(file, nullptr) << entry.name;
        Settings settings = DefaultSettings();
        std::vector<SettingsProblem> problems;
        // Takes a file that is already open and leaves it open: the position is still asked for
        // afterwards, and the caller closes it.
        ReadSettingsFile(file, settings, problems);
        // A large file is refused after 64 KiB and a byte, not read to its end.
        EXPECT_LE(std::ftell(file), 64 * 1024 + 1) << entry.name;
        std::fclose(file);
        EXPECT_EQ(Describe(settings), entry.settings) << entry.name;
        EXPECT_EQ(Lines(entry.path, problems), entry.problems) << entry.name;
    }
}

// Root opens any file, so the open is tried by a child process that gave root up, as a player
// opens it; the child's status tells whether the open failed with the line expected.
TEST(SettingsFile, AFileWithoutReadPermissionCannotBeRead) {
    ScratchDirectory scratch;
    ASSERT_FALSE(scratch.Path().empty());
    // Lets other users pass through the directory. If they could not, the open would fail there
    // with the same "Permission denied", and the test would pass without ever reaching the file's
    // own mode.
    ASSERT_EQ(chmod(scratch.Path().c_str(), 0755), 0);
    const std::string path = WriteFile(scratch.Path() + "/settings.ini", "[keys]\nleft = A\n");
    // Mode 0 denies the owner as well, so the open also fails when the tests are run by an
    // ordinary user and no change of user takes place.
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    const auto openAsAPlayer = [&path] {
        constexpr uid_t Nobody = 65534;
        // The group must change first, because after setuid the process no longer has the right to
        // change it. Status 3 tells that root could not be given up, apart from the failures
        // below.
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) {
            std::_Exit(3);
        }
        // An open that succeeds ends with status 2. When it fails, errno holds the reason, and
        // nothing that could overwrite it may come between here and the call that reads it.
        if (std::fopen(path.c_str(), "rb") != nullptr) {
            std::_Exit(2);
        }
        std::vector<SettingsProblem> problems;
        NoteUnreadableSettingsFile(errno, problems);
        const std::vector<std::string> expected = {path + ": cannot be read: Permission denied"};
        // Status 0 means the expected line and nothing else; 1 means another text or another
        // number of problems. _Exit ends the child at once, without the handlers registered for a
        // normal exit.
        std::_Exit(Lines(path, problems) == expected ? 0 : 1);
    };
    // The statement runs in a child process, so the test process keeps its own user and can still
    // clean up. The empty pattern accepts whatever the child prints; only its status counts.
    EXPECT_EXIT(openAsAPlayer(), testing::ExitedWithCode(0), "");
}

}  // namespace
