/*
 * Checks how ScriptParser turns the text of a script into commands with their line numbers, and
 * how it words its complaints. Two tables carry most of it: one pairs a line with the command it
 * must give, the other pairs a faulty line with the exact message of the ScriptError. Single tests
 * cover line counting, loading from a file or standard input, and splitting a line into words.
 */
#include "app/ScriptParser.h"

#include "app/ScriptError.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tankyard {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The name given here becomes the script's source and the start of each error message.
Script ParseText(const std::string& text) {
    std::istringstream input(text);
    return ScriptParser::Parse(input, "test.txt");
}

struct CommandCase {
    std::string line;
    Script::Command command;

    friend void PrintTo(const CommandCase& row, std::ostream* out) { *out << row.line; }
};

class ScriptCommandRead : public testing::TestWithParam<CommandCase> {};

TEST_P(ScriptCommandRead, GivesTheCommandWithItsArguments) {
    const Script script = ParseText(GetParam().line);
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(script.lines.size(), 1u);
    // The comparison covers the kind of command as well as its arguments, so click and click-if on
    // the same path differ.
    EXPECT_TRUE(script.lines[0].command == GetParam().command);
}

// Several rows fix a rule that is easy to miss. Leading and repeated blanks do not count. A wait
// without a limit gets 60 seconds. State words may come as two words or as one quoted text, and
// inactive alone leaves the second state unset. Escapes work only inside quotes: a bare a\nb keeps
// its backslash. An amount is kept as text, so 1500.25 is not rounded. Echo joins its words with
// one space, so two spaces before 7 become one, while quoted text is kept whole.
INSTANTIATE_TEST_SUITE_P(
        Lines, ScriptCommandRead,
        testing::Values(
                CommandCase{"click Canvas/Hub/ClickerButton",
                            Script::Click{"Canvas/Hub/ClickerButton"}},
                CommandCase{" \tclick   Canvas/Hub  ", Script::Click{"Canvas/Hub"}},
                CommandCase{"drag Canvas/List -12.5 300",
                            Script::Drag{"Canvas/List", {-12.5f, 300.0f}}},
                CommandCase{"drag-if Canvas/List 0 -300",
                            Script::DragIfActive{"Canvas/List", {0.0f, -300.0f}}},
                CommandCase{"frames 30", Script::StepFrames{30}},
                CommandCase{"seconds 2.5", Script::StepSeconds{2.5}},
                CommandCase{"clock +3600", Script::MoveClock{3600.0}},
                CommandCase{"clock -90.5", Script::MoveClock{-90.5}},
                CommandCase{"wait Canvas/Hub", Script::WaitFor{"Canvas/Hub", 60.0}},
                CommandCase{"wait Canvas/Hub 5", Script::WaitFor{"Canvas/Hub", 5.0}},
                CommandCase{"text Canvas/Hub/CashText", Script::PrintText{"Canvas/Hub/CashText"}},
                CommandCase{"state Canvas/Hub", Script::PrintState{"Canvas/Hub"}},
                CommandCase{"rotation Camera", Script::PrintRotation{"Camera"}},
                CommandCase{"save MONEY", Script::PrintSave{"MONEY"}},
                CommandCase{"expect-text Canvas/Hub/CashText 8.3K",
                            Script::ExpectText{"Canvas/Hub/CashText", "8.3K"}},
                CommandCase{"expect-text \"Canvas/Odd Name\" \"1.5K / sec\"",
                            Script::ExpectText{"Canvas/Odd Name", "1.5K / sec"}},
                CommandCase{"expect-text Canvas/Empty \"\"",
                            Script::ExpectText{"Canvas/Empty", ""}},
                CommandCase{R"(expect-text Canvas/Quote "say \"hi\"\nback\\slash")",
                            Script::ExpectText{"Canvas/Quote", "say \"hi\"\nback\\slash"}},
                CommandCase{"expect-text Canvas/Raw a\\nb",
                            Script::ExpectText{"Canvas/Raw", "a\\nb"}},
                CommandCase{"expect-state Canvas/Hub/ClickerButton active interactable",
                            Script::ExpectState{"Canvas/Hub/ClickerButton", {true, true}}},
                CommandCase{"expect-state Canvas/Hub/ClickerButton \"active not-interactable\"",
                            Script::ExpectState{"Canvas/Hub/ClickerButton", {true, false}}},
                CommandCase{"expect-state Canvas/SettingsWindow inactive",
                            Script::ExpectState{"Canvas/SettingsWindow", {false, std::nullopt}}},
                CommandCase{"expect-save AUDIO_SETTINGS False;True",
                            Script::ExpectSave{"AUDIO_SETTINGS", "False;True"}},
                CommandCase{"click-if Canvas/Hub/ClickerButton",
                            Script::ClickIfUsable{"Canvas/Hub/ClickerButton"}},
                CommandCase{"expect-save-at-least MONEY 0",
                            Script::ExpectSaveAtLeast{"MONEY", "0"}},
                CommandCase{"expect-save-at-least MONEY 1500.25",
                            Script::ExpectSaveAtLeast{"MONEY", "1500.25"}},
                CommandCase{"expect-save-file", Script::ExpectSaveFile{}},
                CommandCase{"echo minute  7 \"of 60\"", Script::Echo{"minute 7 of 60"}}));

struct MistakeCase {
    // Used as the test's name, which has to be made of letters, digits and underscores; the faulty
    // line would not do.
    std::string name;
    std::string line;
    // The message without its "test.txt:3: " prefix, which the test adds.
    std::string message;

    friend void PrintTo(const MistakeCase& row, std::ostream* out) { *out << row.line; }
};

class ScriptMistake : public testing::TestWithParam<MistakeCase> {};

TEST_P(ScriptMistake, IsReportedWithTheScriptAndLine) {
    try {
        (void)ParseText("# a comment first\n\n" + GetParam().line + "\n");
        // Reached only if the parser accepted the line. An exception of another type is not caught
        // below, and GoogleTest reports it as a failure.
        FAIL() << "accepted " << GetParam().line;
    } catch (const ScriptError& error) {
        EXPECT_EQ(std::string(error.what()), "test.txt:3: " + GetParam().message);
    }
}

// The close pairs are deliberate. -1e39 is a valid double but beyond a float, whose limit is about
// 3.4e38. "inf" reads as a number but is not finite. In +-60 the part after the plus would read as
// a number by itself, so a second sign has to be refused; +-0 needs a row of its own because a
// test for "below zero" misses minus zero. The wrong number of arguments is reported with the
// usage, and one argument is worded in the singular.
INSTANTIATE_TEST_SUITE_P(
        Lines, ScriptMistake,
        testing::Values(
                MistakeCase{"UnknownCommand", "clik Canvas/Hub", "unknown command \"clik\""},
                MistakeCase{"AmountNotANumber", "expect-save-at-least MONEY 1.5K",
                            "expect-save-at-least: expected an amount such as 1500 or 2.5, got "
                            "\"1.5K\""},
                MistakeCase{"AmountMissing", "expect-save-at-least MONEY",
                            "expect-save-at-least takes KEY AMOUNT, got 1 argument"},
                MistakeCase{"SaveFileWithArgument", "expect-save-file MONEY",
                            "expect-save-file takes nothing, got 1 argument"},
                MistakeCase{"EchoNothing", "echo", "echo takes TEXT, got 0 arguments"},
                MistakeCase{"NoPath", "click", "click takes PATH, got 0 arguments"},
                MistakeCase{"TooManyArguments", "text A B", "text takes PATH, got 2 arguments"},
                MistakeCase{"DragNotANumber", "drag Canvas/List ten 0",
                            "drag: DX must be a number of pixels, got \"ten\""},
                MistakeCase{"DragBeyondAFloat", "drag Canvas/List 0 -1e39",
                            "drag: DY must be a number of pixels, got \"-1e39\""},
                MistakeCase{"DragMissingDy", "drag Canvas/List 10",
                            "drag takes PATH DX DY, got 2 arguments"},
                MistakeCase{"DragIfNotANumber", "drag-if Canvas/List 0 down",
                            "drag-if: DY must be a number of pixels, got \"down\""},
                MistakeCase{"NoFrames", "frames 0",
                            "frames: expected a whole number of frames above 0, got \"0\""},
                MistakeCase{"FractionOfAFrame", "frames 1.5",
                            "frames: expected a whole number of frames above 0, got \"1.5\""},
                MistakeCase{"SecondsNotAbove0", "seconds -1",
                            "seconds: expected a number of seconds above 0, got \"-1\""},
                MistakeCase{"SecondsNotFinite", "seconds inf",
                            "seconds: expected a number of seconds above 0, got \"inf\""},
                MistakeCase{"ClockWithoutSign", "clock 60",
                            "clock: expected +SECONDS or -SECONDS, got \"60\""},
                MistakeCase{"ClockTwoSigns", "clock +-60",
                            "clock: expected +SECONDS or -SECONDS, got \"+-60\""},
                MistakeCase{"ClockTwoSignsOnZero", "clock +-0",
                            "clock: expected +SECONDS or -SECONDS, got \"+-0\""},
                MistakeCase{"WaitLimitNotAbove0", "wait Canvas/Hub 0",
                            "wait: expected a number of seconds above 0, got \"0\""},
                MistakeCase{"MisspeltState", "expect-state Canvas/Hub actve",
                            "expect-state: \"actve\" is not a state; write active or inactive, "
                            "then for a button or a toggle interactable or not-interactable"},
                MistakeCase{"ThreeStateWords", "expect-state Canvas/Hub active interactable on",
                            "expect-state: expected one or two words; write active or inactive, "
                            "then for a button or a toggle interactable or not-interactable"},
                MistakeCase{"SaveWithoutValue", "expect-save MONEY",
                            "expect-save takes KEY VALUE, got 1 argument"},
                MistakeCase{"OpenQuote", "expect-text Canvas/Hub \"8.3K", "a quote is not closed"},
                MistakeCase{"UnknownEscape", "expect-text Canvas/Hub \"C:\\temp\"",
                            "\"\\t\" is no escape: write \\\" for a quote, \\\\ for a backslash "
                            "or \\n for a line break"},
                MistakeCase{"TextAfterQuote", "expect-text Canvas/Hub \"8.3\"K",
                            "a closing quote must be followed by a space"}),
        [](const auto& info) { return info.param.name; });

TEST(ScriptParser, SkipsBlankAndCommentLinesAndKeepsEveryLinesNumber) {
    const Script script = ParseText(
            "# Three taps\r\n"
            "click Canvas/Hub/ClickerButton\r\n"
            "\r\n"
            "   # indented comment\n"
            "\t\n"
            "frames 2\n");
    EXPECT_EQ(script.source, "test.txt");
    ASSERT_EQ(script.lines.size(), 2u);
    EXPECT_EQ(script.lines[0].number, 2u);
    EXPECT_TRUE(script.lines[0].command ==
                Script::Command(Script::Click{"Canvas/Hub/ClickerButton"}));
    EXPECT_EQ(script.lines[1].number, 6u);
}

TEST(ScriptParser, LoadsAFileOrStandardInput) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "taps.txt";
    std::ofstream(file) << "frames 3\n";
    // Holds two lines where the file has one, so the number of lines shows which source was read.
    // Loading the file must leave this stream untouched, or the later "-" would find less than two
    // lines.
    std::istringstream standardInput("frames 1\nframes 2\n");

    EXPECT_THAT(ScriptParser::Load(file, standardInput).lines, testing::SizeIs(1));
    const Script fromInput = ScriptParser::Load("-", standardInput);
    EXPECT_EQ(fromInput.source, "<stdin>");
    EXPECT_THAT(fromInput.lines, testing::SizeIs(2));

    // The second path is a folder. On Linux a folder can be opened for reading and fails only at
    // the first read, so checking the opening alone would take it for an empty script.
    for (const auto& unreadable : {folder.Path() / "missing.txt", folder.Path()}) {
        try {
            (void)ScriptParser::Load(unreadable, standardInput);
            // ADD_FAILURE goes on to the next path, where FAIL would end the test.
            ADD_FAILURE() << "read " << unreadable;
        } catch (const ScriptError& error) {
            EXPECT_THAT(error.what(),
                        HasSubstr("cannot read the script \"" + unreadable.string() + "\""));
        }
    }
}

// Spaces and tabs both separate, and two in a row give no empty word, but a quoted "" does. A
// quote counts only at the start of a word: d"e keeps it as a plain character and needs no closing
// one.
TEST(ScriptParser, SplitsWordsAtSpacesOutsideQuotes) {
    EXPECT_THAT(ScriptParser::SplitWords("a  \"b c\"\t\"\" d\"e"),
                ElementsAre("a", "b c", "", "d\"e"));
}

}  // namespace
}  // namespace tankyard
