// The settings file read into the player's settings: its sections, the keys' resolution against
// the defaults, the display's choices, and the problems found on the way.
#include "session/settings.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "session/file_errors.h"
#include "session/settings_text.h"

namespace {

// Larger is no settings file, and is not read at all.
constexpr size_t MaxSettingsFileBytes = 64 * 1024;

// Follows the name of a refused key in the message, hence the leading space.
constexpr const char* SwitchKeyProblem =
    " switches between fullscreen and the window and cannot be bound";

constexpr const char* NeitherProblem = " is neither a [section] header nor name = value";

enum class Section { None, Keys, Display, Game, Unknown };

// A name outside [keys] chooses between two words, and sets its setting by which it was.
struct Choice {
    const char* name;
    Section section;
    const char* first;
    const char* second;
    void (*apply)(Settings& settings, bool isFirst);
};

constexpr Choice Choices[] = {
    {"fullscreen", Section::Display, "switch", "desktop",
     [](Settings& settings, bool isFirst) {
         settings.fullscreenMode =
             isFirst ? WindowMode::SwitchedFullscreen : WindowMode::DesktopFullscreen;
     }},
    {"start", Section::Display, "fullscreen", "window",
     [](Settings& settings, bool isFirst) { settings.startFullscreen = isFirst; }},
    {"tiles", Section::Display, "classic", "clear",
     [](Settings& settings, bool isFirst) {
         settings.tiles = isFirst ? TilePalette::Classic : TilePalette::Clear;
     }},
    {"blink", Section::Display, "classic", "steady",
     [](Settings& settings, bool isFirst) {
         settings.blink = isFirst ? BlinkStyle::Classic : BlinkStyle::Steady;
     }},
    {"best", Section::Game, "on", "off",
     [](Settings& settings, bool isFirst) { settings.keepBestScore = isFirst; }},
};
constexpr int ChoiceCount = sizeof Choices / sizeof Choices[0];

// A line of [keys] that sets an action: the first for its action.
struct KeysLine {
    int lineNumber;
    Action action;
    // A view into the text given to ReadSettingsText, which must outlive the reading.
    std::string_view keyList;
};

struct FileReading {
    Section section = Section::None;
    std::vector<KeysLine> keysLines;
    // The line that set each action, each choice; 0 for none yet.
    int actionLine[ActionCount] = {};
    int choiceLine[ChoiceCount] = {};
    std::vector<SettingsProblem> problems;

    void Note(int lineNumber, std::string what) {
        problems.push_back({lineNumber, std::move(what)});
    }
};

const char* SectionHeader(Section section) {
    switch (section) {
        case Section::Keys:
            return "[keys]";
        case Section::Display:
            return "[display]";
        case Section::Game:
            return "[game]";
        case Section::None:
        case Section::Unknown:
            break;
    }
    return "";
}

// The choice a name names, whatever its section; -1 for none.
int FindChoice(std::string_view name) {
    for (int choice = 0; choice < ChoiceCount; ++choice) {
        if (SameWord(name, Choices[choice].name)) {
            return choice;
        }
    }
    return -1;
}

// "the names are fullscreen, start, tiles and blink", or "the only name is best".
std::string NamesOfSection(Section section) {
    std::string names;
    int count = 0;
    int last = -1;
    for (int choice = 0; choice < ChoiceCount; ++choice) {
        if (Choices[choice].section != section) {
            continue;
        }
        if (last >= 0) {
            names += (count > 0 ? ", " : "") + std::string(Choices[last].name);
            ++count;
        }
        last = choice;
    }
    if (count == 0) {
        return std::string("the only name is ") + Choices[last].name;
    }
    return "the names are " + names + " and " + Choices[last].name;
}

Action FindAction(std::string_view name) {
    for (const Action action :
         {Action::Left, Action::Right, Action::Drop, Action::Quit, Action::Help}) {
        if (SameWord(name, NameOfAction(action))) {
            return action;
        }
    }
    return Action::None;
}

int ActionIndex(Action action) {
    return static_cast<int>(action);
}

// The next name of a comma-separated list, without its blanks; false after the last.
bool NextListItem(std::string_view& rest, bool& more, std::string_view& item) {
    // An empty rest cannot mark the end, because a list may end in an empty item. "A," gives "A"
    // with more still true, then "" with more false, and the third call returns false.
    if (!more) {
        return false;
    }
    const size_t comma = rest.find(',');
    // Without a comma the count is npos, and substr then takes the whole rest.
    item = TrimBlanks(rest.substr(0, comma));
    more = comma != std::string_view::npos;
    rest.remove_prefix(more ? comma + 1 : rest.size());
    return true;
}

// Splits at the first plus and trims both halves, so "Alt + Enter" matches too. "Keypad +" does
// not, as its left half is "Keypad".
bool IsAltEnter(std::string_view name) {
    const size_t plus = name.find('+');
    return plus != std::string_view::npos && SameWord(TrimBlanks(name.substr(0, plus)), "alt") &&
           SameWord(TrimBlanks(name.substr(plus + 1)), "enter");
}

// The key a name of a key list binds: NoKey for a name of no key and for F11.
Key BindableKey(std::string_view name) {
    const Key key = FindKey(name);
    return key == DisplaySwitchKey ? NoKey : key;
}

// Works on its own copy of the view, so the caller's key list is still whole when BindListedKeys
// walks it later.
bool ListsABindableKey(std::string_view keyList) {
    bool more = true;
    std::string_view item;
    while (NextListItem(keyList, more, item)) {
        if (BindableKey(item) != NoKey) {
            return true;
        }
    }
    return false;
}

// The section where a name of the file belongs: nullptr for a name of no section.
const char* SectionOfName(std::string_view name) {
    if (FindAction(name) != Action::None) {
        return "[keys]";
    }
    const int choice = FindChoice(name);
    return choice < 0 ? nullptr : SectionHeader(Choices[choice].section);
}

// Fault mended: see docs/behaviour.md, "Settings problems are easy to read and to find".
// A name of the other section tells where it belongs, rather than that it is unknown.
std::string MisplacedProblem(std::string_view name, const char* section, const char* here) {
    return Quoted(name) + " belongs in " + section + ", not " + here + "; this line is ignored";
}

std::string AlreadySetProblem(std::string_view name, int earlierLine) {
    return std::string(name) + " was set on line " + std::to_string(earlierLine) +
           " already; this line is ignored";
}

void ReadKeysLine(FileReading& reading, int lineNumber, std::string_view name,
                  std::string_view value) {
    const Action action = FindAction(name);
    if (action == Action::None) {
        if (const char* section = SectionOfName(name)) {
            reading.Note(lineNumber, MisplacedProblem(name, section, "[keys]"));
            return;
        }
        reading.Note(lineNumber,
                     "unknown name " + Quoted(name) +
                         " in [keys]; the actions are left, right, drop, quit and help");
        return;
    }
    int& setOn = reading.actionLine[ActionIndex(action)];
    if (setOn != 0) {
        reading.Note(lineNumber, AlreadySetProblem(NameOfAction(action), setOn));
        return;
    }
    setOn = lineNumber;
    reading.keysLines.push_back({lineNumber, action, value});
}

// A line of [display] or [game]: a name of its section's choices and one of the two words.
void ReadChoiceLine(FileReading& reading, int lineNumber, std::string_view name,
                    std::string_view value, Settings& settings) {
    const int choice = FindChoice(name);
    const char* here = SectionHeader(reading.section);
    if (choice < 0 && FindAction(name) != Action::None) {
        reading.Note(lineNumber, MisplacedProblem(name, "[keys]", here));
        return;
    }
    if (choice < 0) {
        reading.Note(lineNumber, "unknown name " + Quoted(name) + " in " + here + "; " +
                                     NamesOfSection(reading.section));
        return;
    }
    const Choice& chosen = Choices[choice];
    if (chosen.section != reading.section) {
        reading.Note(lineNumber, MisplacedProblem(name, SectionHeader(chosen.section), here));
        return;
    }
    int& setOn = reading.choiceLine[choice];
    if (setOn != 0) {
        reading.Note(lineNumber, AlreadySetProblem(chosen.name, setOn));
        return;
    }
    if (!SameWord(value, chosen.first) && !SameWord(value, chosen.second)) {
        reading.Note(lineNumber, "unknown value " + Quoted(value) + " for " + chosen.name +
                                     "; the values are " + chosen.first + " and " + chosen.second);
        return;
    }
    setOn = lineNumber;
    chosen.apply(settings, SameWord(value, chosen.first));
}

void ReadHeader(FileReading& reading, int lineNumber, std::string_view header) {
    const std::string_view name = TrimBlanks(header.substr(1, header.size() - 2));
    if (SameWord(name, "keys")) {
        reading.section = Section::Keys;
    } else if (SameWord(name, "display")) {
        reading.section = Section::Display;
    } else if (SameWord(name, "game")) {
        reading.section = Section::Game;
    } else {
        reading.section = Section::Unknown;
        reading.Note(lineNumber, "unknown section " + Quoted(header) +
                                     "; the lines under it are ignored (the sections are [keys], "
                                     "[display] and [game])");
    }
}

void ReadLine(FileReading& reading, int lineNumber, std::string_view line, Settings& settings) {
    // Under an unknown section nothing but the next header counts, whatever the lines hold.
    if (const char* problem = LineBytesProblem(line)) {
        if (reading.section != Section::Unknown) {
            reading.Note(lineNumber, problem);
        }
        return;
    }
    const std::string_view content = LineContent(line);
    if (content.empty()) {
        return;
    }
    if (content.front() == '[') {
        if (content.size() >= 2 && content.back() == ']') {
            ReadHeader(reading, lineNumber, content);
        } else if (reading.section != Section::Unknown) {
            reading.Note(lineNumber, Quoted(content) + NeitherProblem);
        }
        return;
    }
    if (reading.section == Section::Unknown) {
        return;
    }
    const size_t equals = content.find('=');
    const std::string_view name =
        TrimBlanks(content.substr(0, equals == std::string_view::npos ? 0 : equals));
    if (name.empty()) {
        reading.Note(lineNumber, Quoted(content) + NeitherProblem);
        return;
    }
    const std::string_view value = TrimBlanks(content.substr(equals + 1));
    switch (reading.section) {
        case Section::Keys:
            ReadKeysLine(reading, lineNumber, name, value);
            break;
        case Section::Display:
        case Section::Game:
            ReadChoiceLine(reading, lineNumber, name, value, settings);
            break;
        case Section::None: {
            std::string what =
                Quoted(content) + " comes before any [keys], [display] or [game]; it is ignored";
            if (const char* section = SectionOfName(name)) {
                what += " (" + Quoted(name) + " belongs in " + section + ")";
            }
            reading.Note(lineNumber, std::move(what));
            break;
        }
        case Section::Unknown:
            break;
    }
}

// Binds the line's keys that are still free to its action; boundOn holds the line that bound each
// key, 0 for a key bound before the file.
void BindListedKeys(FileReading& reading, const KeysLine& line, KeyBindings& keys,
                    int (&boundOn)[KeyNameCount]) {
    const std::string actionName = NameOfAction(line.action);
    // ResolveKeys took no keys from an action with an empty list, so its earlier keys are still in
    // the table and no other line can take them.
    if (line.keyList.empty()) {
        reading.Note(line.lineNumber,
                     "the key list of " + actionName + " is empty; it keeps its keys");
        return;
    }
    std::string_view rest = line.keyList;
    bool more = true;
    std::string_view item;
    while (NextListItem(rest, more, item)) {
        const Key key = FindKey(item);
        // The order of these tests picks the message. Alt+Enter is tested before the unknown
        // names, where it would otherwise fall, and F11 before the binding, because FindKey knows
        // it as an ordinary key.
        if (item.empty()) {
            reading.Note(line.lineNumber, "an empty key name in the list of " + actionName);
        } else if (IsAltEnter(item)) {
            reading.Note(line.lineNumber, std::string("Alt+Enter") + SwitchKeyProblem);
        } else if (key == DisplaySwitchKey) {
            reading.Note(line.lineNumber, std::string("F11") + SwitchKeyProblem);
        } else if (key == NoKey) {
            reading.Note(line.lineNumber, "unknown key " + Quoted(item) +
                                              "; quenvel2 --list-keys lists the key names");
        } else if (keys.actionOf[key] != Action::None) {
            // With "right = Left, D" as the only line, Left still belongs to the action left,
            // which the file does not name, so it is reported as bound by default and only D is
            // bound. A key listed twice is reported the same way, with the line that bound it
            // first.
            const std::string byWhom = boundOn[key] != 0
                                           ? " on line " + std::to_string(boundOn[key])
                                           : std::string(" by default");
            reading.Note(line.lineNumber, Quoted(NameOfKey(key)) + " is bound to " +
                                              NameOfAction(keys.actionOf[key]) + byWhom +
                                              "; it stays so");
        } else {
            keys.actionOf[key] = line.action;
            boundOn[key] = line.lineNumber;
        }
    }
}

// An action of the file left with no key gets back those of its given keys that are free.
void GiveBackFreeKeys(FileReading& reading, const KeysLine& line, const KeyBindings& given,
                      KeyBindings& keys) {
    const auto end = std::end(keys.actionOf);
    // One key is enough: an action that got any key from the file does not get its earlier ones
    // back.
    if (std::find(std::begin(keys.actionOf), end, line.action) != end) {
        return;
    }
    bool gotOne = false;
    for (int key = 0; key < KeyNameCount; ++key) {
        // With "left = Space" alone, Space stays with drop and left ends up empty, so Left and
        // Keypad Left return to it. A key that another line has taken meanwhile is not free and
        // stays there.
        if (given.actionOf[key] == line.action && keys.actionOf[key] == Action::None) {
            keys.actionOf[key] = line.action;
            gotOne = true;
        }
    }
    // Happens with "left = Space" and "right = Left, Keypad Left": Space stays with drop, and
    // right has taken both keys that left had.
    if (!gotOne) {
        reading.Note(line.lineNumber, std::string(NameOfAction(line.action)) +
                                          " has no key: its own keys are bound to other actions");
    }
}

// Help came after the other actions: a key of its defaults that a line names for another action
// goes to that action, so that a file written before help binds what it always bound.
void FreeHelpKeysOfLines(const FileReading& reading, KeyBindings& keys) {
    for (const KeysLine& line : reading.keysLines) {
        std::string_view rest = line.keyList;
        bool more = true;
        std::string_view item;
        while (NextListItem(rest, more, item)) {
            const Key key = BindableKey(item);
            if (key != NoKey && keys.actionOf[key] == Action::Help) {
                keys.actionOf[key] = Action::None;
            }
        }
    }
}

// The actions the file names with a key lose their keys; then each line in turn binds its keys
// that are still free; an action left with no key gets back those of its own keys that are free.
void ResolveKeys(FileReading& reading, KeyBindings& keys) {
    const KeyBindings given = keys;
    bool named[ActionCount] = {};
    for (const KeysLine& line : reading.keysLines) {
        named[ActionIndex(line.action)] |= ListsABindableKey(line.keyList);
    }
    for (Action& action : keys.actionOf) {
        if (named[ActionIndex(action)]) {
            action = Action::None;
        }
    }
    FreeHelpKeysOfLines(reading, keys);
    int boundOn[KeyNameCount] = {};
    for (const KeysLine& line : reading.keysLines) {
        BindListedKeys(reading, line, keys, boundOn);
    }
    for (const KeysLine& line : reading.keysLines) {
        GiveBackFreeKeys(reading, line, given, keys);
    }
}

}  // namespace

Settings DefaultSettings() {
    return {DefaultKeyBindings(),
            WindowMode::SwitchedFullscreen,
            true,
            TilePalette::Classic,
            BlinkStyle::Classic,
            false};
}

void ReadSettingsText(std::string_view text, Settings& settings,
                      std::vector<SettingsProblem>& problems) {
    FileReading reading;
    SettingsLines lines = StartSettingsLines(text);
    std::string_view line;
    int lineNumber = 0;
    while (NextSettingsLine(lines, line, lineNumber)) {
        ReadLine(reading, lineNumber, line, settings);
    }
    ResolveKeys(reading, settings.keys);
    std::stable_sort(reading.problems.begin(), reading.problems.end(),
                     [](const SettingsProblem& a, const SettingsProblem& b) {
                         return a.lineNumber < b.lineNumber;
                     });
    problems.insert(problems.end(), std::make_move_iterator(reading.problems.begin()),
                    std::make_move_iterator(reading.problems.end()));
}

void NoteUnreadableSettingsFile(int error, std::vector<SettingsProblem>& problems) {
    problems.push_back({0, std::string("cannot be read: ") + FileErrorText(error)});
}

void ReadSettingsFile(std::FILE* file, Settings& settings, std::vector<SettingsProblem>& problems) {
    // One byte more than a settings file may hold tells a file that is too large.
    std::string text(MaxSettingsFileBytes + 1, '\0');
    size_t size = 0;
    errno = 0;
    while (size < text.size()) {
        const size_t got = std::fread(text.data() + size, 1, text.size() - size, file);
        if (got == 0) {
            break;
        }
        size += got;
    }
    if (std::ferror(file)) {
        NoteUnreadableSettingsFile(errno != 0 ? errno : EIO, problems);
        return;
    }
    if (size > MaxSettingsFileBytes) {
        problems.push_back(
            {0, "is over 64 KiB, too large to be a settings file; using the defaults"});
        return;
    }
    text.resize(size);
    ReadSettingsText(text, settings, problems);
}
