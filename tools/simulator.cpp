// The headless simulator: plays a script of frames through the rules and prints the state after
// each.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/rules.h"
#include "scene/renderer.h"
#include "session/asset_build.h"
#include "session/scene_settings.h"
#include "session/settings_report.h"
#include "tools/frame_png.h"
#include "tools/offscreen_gl.h"

namespace {

// The rules read the held keys from this array and the functions here share it. For each tick
// line, ParseKeys fills it, RunScript zeroes the two counters below and calls UpdateGame, then
// PrintFrame reads the rules' globals and WriteChosenFrame draws them. Set-up lines such as
// "board" or "piece" write those same globals directly, without running a frame.
KeyState keyState;
int scoreNotifications;
int gameOverNotifications;

// These are the names the "state" command accepts, so a printed state can go back into a script.
// "unknown" covers a value outside the four.
const char* StateName(GameState state) {
    switch (state) {
        case StatePlaying:
            return "playing";
        case StateGameOver:
            return "gameover";
        case StateTitle:
            return "title";
        case StateHelp:
            return "help";
    }
    return "unknown";
}

// ParsePiece reads the same three letters; '?' shows a link value outside them.
char LinkLetter(Link link) {
    switch (link) {
        case LinkLeft:
            return 'L';
        case LinkRight:
            return 'R';
        case LinkDown:
            return 'D';
    }
    return '?';
}

struct KeyName {
    const char* name;
    int code;
};
// Other keys are written as "key" and their code, which ParseKeys handles.
constexpr KeyName keyNames[] = {
    {"left", VkLeft}, {"right", VkRight}, {"space", VkSpace}, {"escape", VkEscape}, {"f1", VkF1}};

// The piece line and the board rows come out in the form that "piece" and "board" read, so a
// printed position can be pasted into a script.
void PrintFrame(int frameNumber, TickMs now, const std::string& keysText) {
    std::printf("frame %d at %u keys %s\n", frameNumber, now,
                keysText.empty() ? "none" : keysText.c_str());
    std::printf("  state %s score %d clearing %s deadline %u\n", StateName(gameState), score,
                clearing ? "yes" : "no", DeadlineTick(deadline));
    std::printf("  piece %d%c %d%c %d%c at %d\n", piece[0].value, LinkLetter(piece[0].link),
                piece[1].value, LinkLetter(piece[1].link), piece[2].value,
                LinkLetter(piece[2].link), pieceColumn);
    // The counts cover the current frame alone, and the line is left out when nothing was raised.
    if (scoreNotifications > 0 || gameOverNotifications > 0) {
        std::printf("  raised score x%d gameover x%d\n", scoreNotifications, gameOverNotifications);
    }
    for (int row = 0; row < BoardRows; ++row) {
        // The extra zeroed element ends each string after the last column.
        char digits[BoardColumns + 1] = {};
        char marks[BoardColumns + 1] = {};
        for (int col = 0; col < BoardColumns; ++col) {
            // One character per cell works only while cell values stay single digits.
            digits[col] = static_cast<char>('0' + board[CellIndex(row, col)]);
            marks[col] = clearMarks[CellIndex(row, col)] ? '*' : '.';
        }
        std::printf("  %s %s\n", digits, marks);
    }
}

// Where the frames go as pictures (none without a directory) and which frames go (all when
// none are named).
struct PngOutput {
    std::string directory;
    std::vector<int> frames;
};
PngOutput pngOutput;
// The settings file that chooses how the frames are drawn; none when empty.
std::string settingsPath;

// "3,7,12": frame numbers from 1 on, separated by commas.
bool ParseFrameList(const std::string& text, std::vector<int>& frames) {
    std::istringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        char* end = nullptr;
        const long frame = std::strtol(item.c_str(), &end, 10);
        // An empty item, as in "3,,7", and trailing characters, as in "12x", are refused, as are
        // zero and negative numbers.
        if (item.empty() || *end != '\0' || frame < 1) {
            return false;
        }
        frames.push_back(static_cast<int>(frame));
    }
    // An empty list must fail here, because WriteChosenFrame takes an empty list to mean that all
    // frames are wanted.
    return !frames.empty();
}

// Draws the frame with whatever textures exist and writes it as DIR/frame-NNNN.png.
bool WriteChosenFrame(int frameNumber, TickMs now) {
    const std::vector<int>& frames = pngOutput.frames;
    // A frame that is not wanted counts as success, since false would end the script.
    if (pngOutput.directory.empty() ||
        (!frames.empty() && std::find(frames.begin(), frames.end(), frameNumber) == frames.end())) {
        return true;
    }
    // WriteFramePng reads the offscreen buffer, so the scene has to be drawn first. Frame 12
    // becomes frame-0012.png; numbers above 9999 just get longer.
    DrawScene(now);
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04d.png", frameNumber);
    const std::string path = pngOutput.directory + "/" + name;
    if (!WriteFramePng(path.c_str())) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// The result is false in every case, so a parser can report and give up in one return statement.
bool Fail(int lineNumber, const std::string& message) {
    std::fprintf(stderr, "script line %d: %s\n", lineNumber, message.c_str());
    return false;
}

// A board row as printed: ten digits 0 to 5, optionally followed by ten marks ('*' or '.').
bool ParseBoardRow(const std::string& line, int row) {
    std::istringstream words(line);
    std::string digits;
    std::string marks;
    words >> digits >> marks;
    // The row comes straight from the script, without the '#' stripping that command lines get. A
    // blank or comment line among the rows therefore fails here.
    if (digits.size() != BoardColumns || (!marks.empty() && marks.size() != BoardColumns)) {
        return false;
    }
    for (int col = 0; col < BoardColumns; ++col) {
        if (digits[col] < '0' || digits[col] > '5' ||
            (!marks.empty() && marks[col] != '*' && marks[col] != '.')) {
            return false;
        }
        // Cells are stored as they are checked, so a bad row leaves its earlier cells changed; the
        // caller ends the run then.
        board[CellIndex(row, col)] = digits[col] - '0';
        // A row without marks also clears any marks the row had.
        clearMarks[CellIndex(row, col)] = !marks.empty() && marks[col] == '*';
    }
    return true;
}

// "3L 2D 1R at 4": three blocks of value and link letter, then block 0's column.
bool ParsePiece(std::istringstream& words) {
    // leftReach and rightSpan are rebuilt from the links, and the caller then checks the column
    // against them. For "3L 2D 1R at 4" the first link makes leftReach 1 and the second adds
    // nothing, so rightSpan stays 1 and columns 1 to 9 of ten are accepted.
    leftReach = 0;
    rightSpan = 1;
    for (int i = 0; i < PieceBlocks; ++i) {
        std::string block;
        words >> block;
        if (block.size() != 2 || block[0] < '1' || block[0] > '5') {
            return false;
        }
        piece[i].value = block[0] - '0';
        // The letter's position becomes the Link value: 'D' gives 0, 'L' 1 and 'R' 2. The order of
        // this string must agree with the values of the enumerators.
        const std::string linkLetters = "DLR";
        const size_t link = linkLetters.find(block[1]);
        if (link == std::string::npos) {
            return false;
        }
        piece[i].link = static_cast<Link>(link);
        // The last block has no block after it, so its link is stored but does not widen the
        // piece.
        if (i < PieceBlocks - 1) {
            leftReach += piece[i].link == LinkLeft ? 1 : 0;
            rightSpan += piece[i].link == LinkRight ? 1 : 0;
        }
    }
    std::string at;
    return static_cast<bool>(words >> at >> pieceColumn) && at == "at";
}

bool ParseKeys(std::istringstream& words, std::string& keysText, int lineNumber) {
    // A line names all the keys held during its frames; a key it leaves out is up, even if the
    // line before held it.
    std::memset(keyState, 0, sizeof keyState);
    keysText.clear();
    std::string word;
    while (words >> word) {
        int code = -1;
        for (const KeyName& key : keyNames) {
            if (word == key.name) {
                code = key.code;
            }
        }
        // "key65" gives code 65.
        if (code < 0 && word.rfind("key", 0) == 0) {
            code = std::atoi(word.c_str() + 3);
        }
        // This also stops a code outside the array, such as that of "key-5", before the write
        // below.
        if (code < 0 || code >= KeyCount) {
            return Fail(lineNumber, "unknown key '" + word + "'");
        }
        keyState[code] = 1;
        keysText += (keysText.empty() ? "" : " ") + word;
    }
    return true;
}

// Plays the script line by line until it ends, a line is malformed, a picture cannot be written or
// the rules ask to quit. Only "at" and "+MS" lines advance the rules and print. The clock and the
// frame number run on across a "seed" line, which restarts only the rules.
bool RunScript(std::istream& script) {
    UseKeyState(keyState);
    InitializeRules(1);
    std::string line;
    int lineNumber = 0;
    int frameNumber = 0;
    TickMs now = 0;
    while (std::getline(script, line)) {
        ++lineNumber;
        // Without a '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string command;
        if (!(words >> command)) {
            continue;
        }
        int frames = 1;
        // "repeat 3 +50 left" leaves 3 in frames and "+50" in command, and the tick branch below
        // does the rest. "at" cannot be repeated, since it would give the same tick each time.
        if (command == "repeat") {
            if (!(words >> frames >> command) || frames < 1 || command[0] != '+') {
                return Fail(lineNumber, "expected: repeat N +MS [keys]");
            }
        }
        if (command == "seed") {
            TickMs seed = 0;
            if (!(words >> seed)) {
                return Fail(lineNumber, "expected: seed N");
            }
            InitializeRules(seed);
        } else if (command == "board") {
            for (int row = 0; row < BoardRows; ++row) {
                // The rows are taken from the script here, so they must be counted here for later
                // messages to name the right line.
                ++lineNumber;
                if (!std::getline(script, line) || !ParseBoardRow(line, row)) {
                    return Fail(lineNumber, "expected a board row of ten digits 0 to 5");
                }
            }
        } else if (command == "piece") {
            // ParsePiece has to run first, as it sets the column and the two extents compared with
            // it.
            if (!ParsePiece(words) || pieceColumn < leftReach ||
                pieceColumn > BoardColumns - rightSpan) {
                return Fail(lineNumber, "expected: piece 3L 2D 1R at COLUMN, within the board");
            }
        } else if (command == "state") {
            std::string name;
            words >> name;
            if (name == "title" || name == "playing" || name == "gameover" || name == "help") {
                gameState = name == "title"      ? StateTitle
                            : name == "playing"  ? StatePlaying
                            : name == "gameover" ? StateGameOver
                                                 : StateHelp;
            } else {
                return Fail(lineNumber, "expected: state title|playing|gameover|help");
            }
        } else if (command == "score") {
            if (!(words >> score)) {
                return Fail(lineNumber, "expected: score N");
            }
        } else if (command == "clearing") {
            std::string value;
            words >> value;
            // Any word but "yes", or none, means no.
            clearing = value == "yes";
        } else if (command == "deadline") {
            // The tick printed as the deadline, and the length of the wait that ends there.
            TickMs end = 0;
            uint32_t length = 0;
            if (!(words >> end >> length)) {
                return Fail(lineNumber, "expected: deadline TICK MS");
            }
            // The wait is kept as its start and its length: "deadline 1500 500" stores 1000 and
            // 500.
            deadline = Deadline{end - length, length};
        } else if (command == "at" || command[0] == '+') {
            const bool relative = command[0] == '+';
            TickMs value = 0;
            std::istringstream number(relative ? command.substr(1) : std::string());
            if (relative ? !(number >> value) : !(words >> value)) {
                return Fail(lineNumber, "expected: at TICK [keys] or +MS [keys]");
            }
            std::string keysText;
            if (!ParseKeys(words, keysText, lineNumber)) {
                return false;
            }
            for (int i = 0; i < frames; ++i) {
                // From tick 100, "repeat 3 +50" runs frames at 150, 200 and 250, with the same
                // keys held throughout.
                now = relative ? now + value : value;
                // Zeroed right before the update, so that notifications from earlier frames or
                // set-up lines are not printed with this one.
                scoreNotifications = 0;
                gameOverNotifications = 0;
                UpdateGame(now);
                // Escape released on the title ends the run as it ends the game: say so.
                if (quitRequested) {
                    std::printf("exit 1\n");
                    return true;
                }
                PrintFrame(++frameNumber, now, keysText);
                if (!WriteChosenFrame(frameNumber, now)) {
                    return false;
                }
            }
        } else {
            return Fail(lineNumber, "unknown command '" + command + "'");
        }
    }
    return true;
}

bool Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--settings FILE] [--png DIR [--png-frames N,M,...]] SCRIPT   (- reads "
                 "the script from standard input)\n",
                 program);
    return false;
}

// The script's path, and where PNG frames go; false (after the usage line) when malformed.
bool ParseArguments(int argc, char** argv, std::string& scriptPath) {
    bool scriptNamed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option that comes last without its value fails this test and ends in the usage line,
        // because a word starting with "--" is not taken as the script. A lone "-" is.
        const bool hasValue = i + 1 < argc;
        if (argument == "--settings" && hasValue) {
            settingsPath = argv[++i];
        } else if (argument == "--png" && hasValue) {
            pngOutput.directory = argv[++i];
        } else if (argument == "--png-frames" && hasValue) {
            if (!ParseFrameList(argv[++i], pngOutput.frames)) {
                return Usage(argv[0]);
            }
        } else if (argument.rfind("--", 0) != 0 && !scriptNamed) {
            scriptPath = argument;
            scriptNamed = true;
        } else {
            return Usage(argv[0]);
        }
    }
    // Checked after the loop, so that --png-frames may stand before --png.
    if (!scriptNamed || (!pngOutput.frames.empty() && pngOutput.directory.empty())) {
        return Usage(argv[0]);
    }
    return true;
}

// Reads the settings file as the game does, tells its problems on stderr as the game does, and
// gives the scene its settings; false, after one line, when the file is not there.
bool UseSettingsFile() {
    if (settingsPath.empty()) {
        return true;
    }
    Settings settings = DefaultSettings();
    SettingsReport report{settingsPath, {}};
    // Cleared so that the value tested below comes from this fopen.
    errno = 0;
    std::FILE* file = std::fopen(settingsPath.c_str(), "rb");
    if (file != nullptr) {
        ReadSettingsFile(file, settings, report.problems);
        std::fclose(file);
    } else if (errno == ENOENT || errno == ENOTDIR) {
        std::fprintf(stderr, "the settings file %s does not exist\n", settingsPath.c_str());
        return false;
    } else {
        // A file that is there but cannot be opened does not stop the run: the problem is reported
        // and the scene gets the default settings.
        NoteUnreadableSettingsFile(errno, report.problems);
    }
    for (const std::string& line : ToldSettingsProblemLines(report)) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    UseSceneSettings(settings);
    return true;
}

// Set once InitializeGame has succeeded; until then the notifications below are only counted and
// no label is redrawn.
bool texturesBuilt;

// The frames are drawn in an offscreen context, with every texture the game builds at start-up,
// into a directory made when missing.
bool PreparePngOutput() {
    if (pngOutput.directory.empty()) {
        return true;
    }
    std::error_code error;
    // A directory that already exists is not an error.
    std::filesystem::create_directories(pngOutput.directory, error);
    if (error) {
        std::fprintf(stderr, "cannot make directory %s\n", pngOutput.directory.c_str());
        return false;
    }
    // The context must be current before InitializeGame, which builds textures in it.
    if (!CreateOffscreenContext(SceneWidth, SceneHeight)) {
        std::fprintf(stderr, "cannot make the offscreen GL context\n");
        return false;
    }
    if (!InitializeGame(keyState, 1)) {
        std::fprintf(stderr, "cannot build the game's textures\n");
        return false;
    }
    texturesBuilt = true;
    return true;
}

}  // namespace

// Counted for the output; with textures, the labels follow as in the game.
void OnScoreChanged() {
    // RunScript resets this count before each update, so several changes in one frame add up, as
    // in "score x2".
    ++scoreNotifications;
    if (texturesBuilt) {
        RefreshScoreLabel();
    }
}

void OnGameOver() {
    ++gameOverNotifications;
    if (texturesBuilt) {
        RefreshMessageLabel();
    }
}

// Exits with 2 when the arguments, the settings file, the script or the picture output fail, with
// 1 when the game was quit from the script, and with 0 when the script ran to its end.
int main(int argc, char** argv) {
    std::string scriptPath;
    if (!ParseArguments(argc, argv, scriptPath)) {
        return 2;
    }
    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath);
        if (!file) {
            std::fprintf(stderr, "cannot read script %s\n", scriptPath.c_str());
            return 2;
        }
    }
    // The settings reach the scene before the textures are built. Without --png, the second step
    // does nothing and no GL context is made.
    if (!UseSettingsFile() || !PreparePngOutput()) {
        return 2;
    }
    // The file is closed here only when the path is "-", since a failed open has already returned.
    if (!RunScript(file.is_open() ? static_cast<std::istream&>(file) : std::cin)) {
        return 2;
    }
    return quitRequested ? 1 : 0;
}
