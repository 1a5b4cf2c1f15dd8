/*
 * Drives CommandLine::Parse with made-up command lines and checks its outcome: launch options when
 * the line is understood, otherwise no options but an exit code and text. ParseArguments serves
 * all the tests, adding the program name and catching both output streams. A mistake must leave
 * exit code 2 and one exact message among the errors, while --help and --version leave code 0 and
 * write to the normal output. The mistake table pins the wording, so a message changed in Parse
 * needs the same change there.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>

#include <sstream>
#include <string>
#include <vector>

namespace tankyard {
namespace {

// What one parse left behind. When the result holds no options, its exit code tells a mistake from
// a plain request for help, and the two texts show which stream was written to.
struct Parsed {
    CommandLine::Result result;
    std::string out;
    std::string errors;
};

// Catches both streams in memory, so a test can compare the text and the test run's own output
// stays free of it.
Parsed ParseArguments(std::vector<const char*> arguments) {
    // Argument 0 is the program's name, as in main. Without it the first real argument would stand
    // in that place and not be read as an option.
    arguments.insert(arguments.begin(), "tankyard");
    std::ostringstream out;
    std::ostringstream errors;
    // The vector holds no null pointer after its last element, unlike the argv of main, so Parse
    // has to stop at the count and must not look for a terminator.
    auto result =
            CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data(), out, errors);
    return {result, out.str(), errors.str()};
}

TEST(CommandLine, ReadsEveryPlayOption) {
    const auto parsed =
            ParseArguments({"--data-dir", "/tmp/d", "--config", "/tmp/s.json", "--frames", "30",
                            "--screenshot", "shot.png", "--clock", "1970-01-01T00:00:00Z"});
    // The assertion leaves the test when there are no options, since the next line dereferences
    // them. The caught error text then says why the parse failed.
    ASSERT_TRUE(parsed.result.options) << parsed.errors;
    const auto& options = *parsed.result.options;
    EXPECT_EQ(options.command, LaunchOptions::Command::Play);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.configFile, "/tmp/s.json");
    // Neither --headless nor --script is on the line, so this and the last check pin what the
    // options hold when a flag is left out.
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.frames, 30);
    EXPECT_EQ(options.screenshot, "shot.png");
    // The start time arrives already parsed: 1970-01-01 is 719162 days after the start of year 1,
    // and 719162 times 864000000000 ticks a day gives this number.
    EXPECT_EQ(options.clockStartTicks, 621355968000000000);
    EXPECT_FALSE(options.script);
}

TEST(CommandLine, ReadsAScriptToPlayHeadless) {
    // A lone "-" begins like an option but must be taken as the value of --script.
    for (const char* script : {"taps.txt", "-"}) {
        const auto parsed = ParseArguments({"--headless", "--script", script});
        ASSERT_TRUE(parsed.result.options) << parsed.errors;
        EXPECT_TRUE(parsed.result.options->headless);
        // The dash is handed on unchanged. Parse does not open or replace it, so whoever runs the
        // script has to know its meaning.
        EXPECT_EQ(parsed.result.options->script, script);
    }
}

TEST(CommandLine, ReadsTheSaveCommands) {
    // The data folder stands before the command here and after the file name in the import below:
    // options may come on either side of the command's words.
    const auto exported = ParseArguments({"--data-dir", "/tmp/d", "save", "export"});
    ASSERT_TRUE(exported.result.options);
    EXPECT_EQ(exported.result.options->command, LaunchOptions::Command::SaveExport);
    EXPECT_EQ(exported.result.options->dataDir, "/tmp/d");

    const auto imported = ParseArguments({"save", "import", "backup.json", "--data-dir", "/tmp/e"});
    ASSERT_TRUE(imported.result.options) << imported.errors;
    EXPECT_EQ(imported.result.options->dataDir, "/tmp/e");
    EXPECT_EQ(imported.result.options->command, LaunchOptions::Command::SaveImport);
    EXPECT_EQ(imported.result.options->importFile, "backup.json");
}

// One wrong command line and the sentence it must produce. The message leaves out the "tankyard: "
// in front and the help line behind, which the test adds to each row.
struct MistakeCase {
    std::string name;
    std::vector<const char*> arguments;
    std::string message;

    friend void PrintTo(const MistakeCase& row, std::ostream* out) { *out << row.name; }
};

class CommandLineMistake : public testing::TestWithParam<MistakeCase> {};

TEST_P(CommandLineMistake, IsExplainedInWordsWithAPointerToTheHelp) {
    const auto parsed = ParseArguments(GetParam().arguments);
    // Missing options are what keep a caller from starting the game on a half-read line.
    EXPECT_FALSE(parsed.result.options);
    EXPECT_EQ(parsed.result.exitCode, 2);
    // The whole text is compared, not searched, so a line with a mistake must give exactly one
    // message and a second complaint would fail the row.
    EXPECT_EQ(parsed.errors, "tankyard: " + GetParam().message +
                                     "\nRun \"tankyard --help\" to see every option.\n");
    EXPECT_EQ(parsed.out, "");
}

// Row names become test names, so they must be unique and made of letters and digits. The rows
// also fix which message wins: "save export --fast" is an unknown option, not a surplus file, and
// a number too large to count is told apart from text that is no number. The "=" form binds a
// value to its option even when it starts with a dash, as in "--frames=-3", and an empty value
// after "=" counts as no value at all.
INSTANTIATE_TEST_SUITE_P(
        Arguments, CommandLineMistake,
        testing::Values(
                MistakeCase{"FramesNotANumber",
                            {"--frames", "abc"},
                            "--frames: expected a whole number of frames, got \"abc\""},
                MistakeCase{"FramesFraction",
                            {"--frames", "1.5"},
                            "--frames: expected a whole number of frames, got \"1.5\""},
                MistakeCase{"NoFrames",
                            {"--frames", "0"},
                            "--frames: expected at least 1 frame, got \"0\""},
                MistakeCase{"NegativeFrames",
                            {"--frames=-3"},
                            "--frames: expected at least 1 frame, got \"-3\""},
                MistakeCase{"FramesBeyondCounting",
                            {"--frames", "99999999999999999999"},
                            "--frames: \"99999999999999999999\" is more frames than a run can "
                            "count"},
                MistakeCase{"FramesWithoutValue",
                            {"--frames"},
                            "--frames needs a number of frames: --frames N"},
                // An option is not taken for the value of the one before it.
                MistakeCase{"FramesFollowedByAnOption",
                            {"--frames", "--headless"},
                            "--frames needs a number of frames: --frames N"},
                MistakeCase{"FramesTwice",
                            {"--frames", "1", "--frames", "2"},
                            "--frames is given more than once; give it once"},
                MistakeCase{"BadClock",
                            {"--clock", "2024-02-30"},
                            "--clock \"2024-02-30\": no such date (expected a tick count or an ISO "
                            "8601 time such as 2025-03-01T08:30:00Z)"},
                MistakeCase{"ClockWithoutValue",
                            {"--clock"},
                            "--clock needs a start time: --clock START"},
                MistakeCase{"ConfigWithoutValue",
                            {"--config"},
                            "--config needs a settings file: --config FILE"},
                MistakeCase{"DataDirWithoutValue",
                            {"--data-dir"},
                            "--data-dir needs a folder: --data-dir DIR"},
                MistakeCase{"DataDirEmpty",
                            {"--data-dir="},
                            "--data-dir needs a folder: --data-dir DIR"},
                MistakeCase{"ScreenshotWithoutValue",
                            {"--screenshot"},
                            "--screenshot needs a file name for the PNG: --screenshot FILE"},
                MistakeCase{"ScreenshotNeedsAWindow",
                            {"--headless", "--screenshot", "a.png"},
                            "--screenshot: a headless run draws nothing to take a screenshot of; "
                            "leave out --headless or --screenshot"},
                MistakeCase{"ScriptWithoutValue",
                            {"--headless", "--script"},
                            "--script needs a script file (or - for standard input): --script "
                            "FILE"},
                MistakeCase{"ScriptNeedsHeadless",
                            {"--script", "taps.txt"},
                            "--script: a script plays the game headless; add --headless"},
                MistakeCase{"ScriptWithFrames",
                            {"--headless", "--script", "taps.txt", "--frames", "3"},
                            "--frames: a script run ends where its script does; leave out "
                            "--frames"},
                MistakeCase{"FlagWithValue",
                            {"--headless=no"},
                            "--headless takes no value, got \"no\""},
                MistakeCase{"SaveWithoutWhat",
                            {"save"},
                            "save: say what to do: save export or save import FILE"},
                MistakeCase{
                        "SaveUnknownCommand",
                        {"save", "load"},
                        "save: unknown command \"load\"; write save export or save import FILE"},
                MistakeCase{"ImportWithoutFile",
                            {"save", "import"},
                            "save import needs the file to import: save import FILE"},
                MistakeCase{"ImportTwoFiles",
                            {"save", "import", "a.json", "b.json"},
                            "save import takes one file, got \"b.json\" as well"},
                MistakeCase{"ExportWithAFile",
                            {"save", "export", "a.json"},
                            "save export takes nothing more, got \"a.json\""},
                MistakeCase{"UnknownOption", {"--fast"}, "unknown option \"--fast\""},
                MistakeCase{"UnknownOptionAfterSave",
                            {"save", "export", "--fast"},
                            "unknown option \"--fast\""},
                MistakeCase{"UnknownCommand",
                            {"play"},
                            "unknown command \"play\"; the commands are save export and save "
                            "import FILE"}),
        [](const auto& info) { return info.param.name; });

// Both flags leave the options empty just as a mistake does. A caller must therefore end the
// program with the given exit code, 0 here, and not treat missing options as an error.
TEST(CommandLine, HelpAndVersionEndCleanly) {
    for (const char* flag : {"--help", "--version"}) {
        const auto parsed = ParseArguments({flag});
        EXPECT_FALSE(parsed.result.options) << flag;
        EXPECT_EQ(parsed.result.exitCode, 0) << flag;
        EXPECT_NE(parsed.out.find("tankyard"), std::string::npos) << flag << parsed.out;
    }
}

}  // namespace
}  // namespace tankyard
