// The run's start on a shell with no platform: which settings file is read, what its absence
// means, how --window and --fullscreen join it, and how the first window takes the screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fake_shell.h"
#include "session/game_constants.h"
#include "session/settings_report.h"
#include "session/start_up.h"
#include "tools/offscreen_gl.h"

namespace {

// Runs the start's functions inside the test process, with fakeShell standing in for the platform
// and a fresh folder under /tmp holding the settings files. A test writes its files with
// WriteFile, goes through ReadStart, CheckWith or PlayWithSettings, and compares what comes back
// with the values it expects. Text for out and err is caught in memory streams, while reported
// settings problems and the window modes asked for are read from fakeShell. That object is shared
// and outlives a case, so SetUp clears it before a test and the loops over cases clear it again.
class StartUpTest : public testing::Test {
protected:
    void SetUp() override {
        fakeShell = FakeShell{};
        // mkdtemp writes the folder's real name over the six X's, so the pattern has to be a
        // writable array, not a pointer to a literal.
        char pattern[] = "/tmp/quenvel2-start-up.XXXXXX";
        folder = mkdtemp(pattern);
    }
    // Runs after a failed test too, so neither context nor folder is left for the next one. Tests
    // that only read settings also come here, so DestroyOffscreenContext has to bear being called
    // when no game was played.
    void TearDown() override {
        DestroyOffscreenContext();
        std::filesystem::remove_all(folder);
    }

    // Writes text byte for byte up to its terminating zero, replacing a file of the same name, and
    // returns the full path. The file is closed before the return, so the code under test finds
    // all of it on disk.
    std::string WriteFile(const char* name, const char* text) {
        const std::string path = folder + "/" + name;
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fputs(text, file);
        std::fclose(file);
        return path;
    }

    std::string folder;
};

// What ReadStartSettings made of a command line: its answer, its line on err and its settings.
struct Start {
    // False means that no game may start. A file with problems in it still gives true.
    bool ok;
    std::string err;
    Settings settings;
};

// Hands ReadStartSettings a Play command line built directly, without parsing arguments. A null
// settingsPath means that no file was named, which leaves defaultPath as the one to look at.
Start ReadStart(const char* settingsPath, StartChoice start, const std::string& defaultPath) {
    const CommandLine commandLine{CommandLineAction::Play, nullptr, settingsPath, start};
    char* written = nullptr;
    std::size_t writtenSize = 0;
    std::FILE* err = open_memstream(&written, &writtenSize);
    Start result{};
    result.ok = ReadStartSettings(commandLine, defaultPath.c_str(), err, result.settings);
    // The stream settles written and writtenSize when it is closed, so closing comes before the
    // copy. The buffer then belongs to the caller and has to be freed.
    std::fclose(err);
    result.err.assign(written, writtenSize);
    std::free(written);
    return result;
}

// Each report of the settings file's problems as the lines of a stream, all of them.
std::vector<std::vector<std::string>> ReportedLines() {
    std::vector<std::vector<std::string>> reports;
    for (const SettingsReport& report : fakeShell.settingsReports) {
        // A report gets its own inner list even if it holds no problem, so the outer size is the
        // number of reports.
        reports.emplace_back();
        for (const SettingsProblem& problem : report.problems) {
            reports.back().push_back(SettingsProblemLine(report.fileName, problem));
        }
    }
    return reports;
}

// Both values differ from what the game has without settings, which is switched fullscreen and a
// fullscreen start. Either field therefore shows whether this text was read.
constexpr const char* DesktopWindowText = "[display]\nfullscreen = desktop\nstart = window\n";

TEST_F(StartUpTest, TheNamedFileElseTheDefaultOneThenTheCommandLinesStart) {
    const std::string desktopWindow = WriteFile("desktop-window.ini", DesktopWindowText);
    // It has no [display] section, so a start that reads it keeps the display values of a game
    // without settings. If the default desktop-window.ini were read instead of it, or merged with
    // it, the mode would come out as DesktopFullscreen.
    const std::string keysOnly = WriteFile("keys.ini", "[keys]\nleft = A\n");
    const std::string missing = folder + "/missing.ini";
    using enum StartChoice;
    const struct {
        const char* named;
        std::string defaultPath;
        StartChoice start;
        WindowMode fullscreenMode;
        bool startFullscreen;
    } cases[] = {
        // No file at the default place, or no default place: the game without settings.
        {nullptr, missing, AsSettingsSay, WindowMode::SwitchedFullscreen, true},
        {nullptr, "", AsSettingsSay, WindowMode::SwitchedFullscreen, true},
        {nullptr, folder + "/no-folder/settings.ini", AsSettingsSay, WindowMode::SwitchedFullscreen,
         true},
        {nullptr, desktopWindow, AsSettingsSay, WindowMode::DesktopFullscreen, false},
        {nullptr, desktopWindow, Fullscreen, WindowMode::DesktopFullscreen, true},
        // The named file, not the default one.
        {keysOnly.c_str(), desktopWindow, AsSettingsSay, WindowMode::SwitchedFullscreen, true},
        {desktopWindow.c_str(), missing, AsSettingsSay, WindowMode::DesktopFullscreen, false},
        {keysOnly.c_str(), missing, Window, WindowMode::SwitchedFullscreen, false},
    };
    for (const auto& entry : cases) {
        // SetUp runs once per test, not once per case; without this a report from an earlier case
        // would fail the later ones.
        fakeShell = FakeShell{};
        const std::string shown =
            std::string(entry.named ? entry.named : "(default)") + " " + entry.defaultPath;
        const Start start = ReadStart(entry.named, entry.start, entry.defaultPath);
        EXPECT_TRUE(start.ok) << shown;
        EXPECT_EQ(start.err, "") << shown;
        EXPECT_EQ(start.settings.fullscreenMode, entry.fullscreenMode) << shown;
        EXPECT_EQ(start.settings.startFullscreen, entry.startFullscreen) << shown;
        EXPECT_TRUE(fakeShell.settingsReports.empty()) << shown;
    }
    // The line left = A replaces the keys of the action instead of adding one: KeyA now moves left
    // and KeyLeft does nothing.
    const Start keys = ReadStart(keysOnly.c_str(), AsSettingsSay, missing);
    EXPECT_EQ(keys.settings.keys.actionOf[KeyA], Action::Left);
    EXPECT_EQ(keys.settings.keys.actionOf[KeyLeft], Action::None);
}

TEST_F(StartUpTest, ANamedFileThatIsNotThereIsOneLineAndNoGame) {
    // The line break in the name must come out as a backslash and an n, or the message would
    // spread over two lines.
    const std::string missing = folder + "/missing\n.ini";
    const Start start = ReadStart(missing.c_str(), StartChoice::Window, "");
    EXPECT_FALSE(start.ok);
    EXPECT_EQ(start.err, "quenvel2: the settings file '" + folder +
                             "/missing\\n.ini' does not exist; quenvel2 --help lists what it "
                             "takes\n");
    // The missing file is told on err alone, not a second time as a report.
    EXPECT_TRUE(fakeShell.settingsReports.empty());
}

TEST_F(StartUpTest, TheFilesProblemsAreReportedOnceAndTheGameStarts) {
    const std::string bad = WriteFile(
        "bad.ini", "[keys]\nleft = Foo, A\nthis is no setting\n[display]\nstart = window\n");
    // 300 characters are more than the 255 a Linux file name may have, so opening fails with an
    // error other than "no such file". That counts as a file that cannot be read and is reported,
    // even at the default place.
    const std::string tooLongName = folder + "/" + std::string(300, 'x');
    const struct {
        std::string path;
        bool named;
        std::vector<std::string> problems;
        bool startFullscreen;
    } cases[] = {
        {bad,
         true,
         {bad + ":2: unknown key 'Foo'; quenvel2 --list-keys lists the key names",
          bad + ":3: 'this is no setting' is neither a [section] header nor name = value"},
         false},
        {bad,
         false,
         {bad + ":2: unknown key 'Foo'; quenvel2 --list-keys lists the key names",
          bad + ":3: 'this is no setting' is neither a [section] header nor name = value"},
         false},
        {folder, true, {folder + ": cannot be read: Is a directory"}, true},
        {tooLongName, false, {tooLongName + ": cannot be read: File name too long"}, true},
    };
    for (const auto& entry : cases) {
        fakeShell = FakeShell{};
        // The path goes in as either the named or the default file, since both must be reported
        // alike.
        const Start start = ReadStart(entry.named ? entry.path.c_str() : nullptr,
                                      StartChoice::AsSettingsSay, entry.named ? "" : entry.path);
        EXPECT_TRUE(start.ok) << entry.path;
        EXPECT_EQ(start.err, "") << entry.path;
        // The bad file's start = window comes after its two faulty lines and still counts, giving
        // false. A path that cannot be read gives true, as without settings.
        EXPECT_EQ(start.settings.startFullscreen, entry.startFullscreen) << entry.path;
        // The expected outer list has one element, so two reports with one problem each would fail
        // where one report with both passes.
        EXPECT_EQ(ReportedLines(), std::vector<std::vector<std::string>>{entry.problems})
            << entry.path;
    }
}

// What CheckSettings answered: its status, and what it wrote to out and err.
struct Check {
    // 0 for a file without problems or no file at the default place, 1 for problems, 2 for a named
    // file that does not exist.
    int status;
    std::string out;
    std::string err;
};

Check CheckWith(const char* settingsPath, const std::string& defaultPath) {
    const CommandLine commandLine{CommandLineAction::CheckSettings, nullptr, settingsPath,
                                  StartChoice::AsSettingsSay};
    char* outText = nullptr;
    std::size_t outSize = 0;
    std::FILE* out = open_memstream(&outText, &outSize);
    char* errText = nullptr;
    std::size_t errSize = 0;
    std::FILE* err = open_memstream(&errText, &errSize);
    // CheckSettings closes out itself.
    const int status = CheckSettings(commandLine, defaultPath.c_str(), out, err);
    // This settles errText and errSize; the closing of out in CheckSettings has already settled
    // the other pair. Both texts are copied before their buffers are freed.
    std::fclose(err);
    Check check{status, std::string(outText, outSize), std::string(errText, errSize)};
    std::free(outText);
    std::free(errText);
    return check;
}

TEST_F(StartUpTest, CheckingTheSettingsPrintsEveryProblemOfTheFileTheGameWouldRead) {
    std::string manyText = "[keys]\n";
    std::string manyLines;
    for (int line = 2; line <= 26; ++line) {
        manyText += "jump = A\n";
    }
    const std::string many = WriteFile("many.ini", manyText.c_str());
    for (int line = 2; line <= 26; ++line) {
        manyLines +=
            many + ":" + std::to_string(line) +
            ": unknown name 'jump' in [keys]; the actions are left, right, drop, quit and help\n";
    }
    const std::string good = WriteFile("good.ini", DesktopWindowText);
    const std::string missing = folder + "/missing.ini";
    // good and many trade places as named and default file, so a check that reads the wrong one
    // gets both status and text wrong.
    const struct {
        const char* named;
        std::string defaultPath;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {nullptr, good, 0, good + ": no problems\n", ""},
        {good.c_str(), many, 0, good + ": no problems\n", ""},
        // Every problem, also past the 20 the start tells.
        {nullptr, many, 1, manyLines, ""},
        {many.c_str(), good, 1, manyLines, ""},
        {nullptr, folder, 1, folder + ": cannot be read: Is a directory\n", ""},
        {nullptr, missing, 0,
         "no settings file at " + missing + "; the game plays without settings\n", ""},
        {nullptr, "", 0, "no settings file; the game plays without settings\n", ""},
        {missing.c_str(), good, 2, "",
         "quenvel2: the settings file '" + missing +
             "' does not exist; quenvel2 --help lists what it takes\n"},
    };
    for (const auto& entry : cases) {
        fakeShell = FakeShell{};
        const std::string shown =
            std::string(entry.named ? entry.named : "(default)") + " " + entry.defaultPath;
        const Check check = CheckWith(entry.named, entry.defaultPath);
        EXPECT_EQ(check.status, entry.status) << shown;
        EXPECT_EQ(check.out, entry.out) << shown;
        EXPECT_EQ(check.err, entry.err) << shown;
        // The check tells on its output alone, never as the start does.
        EXPECT_TRUE(fakeShell.settingsReports.empty()) << shown;
        // Checking must end without a window having been asked for.
        EXPECT_TRUE(fakeShell.modesAsked.empty()) << shown;
    }
}

TEST_F(StartUpTest, TheFirstWindowTakesTheScreenAsTheSettingsSay) {
    // With startFullscreen false the first window is Windowed even though fullscreenMode names a
    // fullscreen mode.
    const struct {
        bool startFullscreen;
        WindowMode fullscreenMode;
        WindowMode firstWindow;
    } cases[] = {
        {true, WindowMode::SwitchedFullscreen, WindowMode::SwitchedFullscreen},
        {true, WindowMode::DesktopFullscreen, WindowMode::DesktopFullscreen},
        {false, WindowMode::DesktopFullscreen, WindowMode::Windowed},
    };
    for (const auto& entry : cases) {
        fakeShell = FakeShell{};
        Settings settings = DefaultSettings();
        settings.startFullscreen = entry.startFullscreen;
        settings.fullscreenMode = entry.fullscreenMode;
        EXPECT_EQ(PlayWithSettings(settings), ExitClosed);
        // Comparing the whole list also proves that the mode was asked for once, with no window in
        // another mode before or after it.
        EXPECT_EQ(fakeShell.modesAsked, std::vector<WindowMode>{entry.firstWindow});
        // Ends the context before the next case plays; TearDown comes only after the last one.
        DestroyOffscreenContext();
    }
}

}  // namespace
