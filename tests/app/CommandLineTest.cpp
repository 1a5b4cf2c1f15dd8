#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>

#include <sstream>
#include <string>
#include <vector>

namespace tankyard {
namespace {

struct Parsed {
    CommandLine::Result result;
    std::string out;
    std::string errors;
};

Parsed ParseArguments(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tankyard");
    std::ostringstream out;
    std::ostringstream errors;
    auto result =
            CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data(), out, errors);
    return {result, out.str(), errors.str()};
}

TEST(CommandLine, ReadsEveryPlayOption) {
    const auto parsed =
            ParseArguments({"--data-dir", "/tmp/d", "--config", "/tmp/s.json", "--frames", "30",
                            "--screenshot", "shot.png", "--clock", "1970-01-01T00:00:00Z"});
    ASSERT_TRUE(parsed.result.options) << parsed.errors;
    const auto& options = *parsed.result.options;
    EXPECT_EQ(options.command, LaunchOptions::Command::Play);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.configFile, "/tmp/s.json");
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.frames, 30);
    EXPECT_EQ(options.screenshot, "shot.png");
    EXPECT_EQ(options.clockStartTicks, 621355968000000000);
}

TEST(CommandLine, ReadsTheSaveCommands) {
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

struct MistakeCase {
    std::string name;
    std::vector<const char*> arguments;
    std::string message;

    friend void PrintTo(const MistakeCase& row, std::ostream* out) { *out << row.name; }
};

class CommandLineMistake : public testing::TestWithParam<MistakeCase> {};

TEST_P(CommandLineMistake, EndsWithAnErrorMessage) {
    const auto parsed = ParseArguments(GetParam().arguments);
    EXPECT_FALSE(parsed.result.options);
    EXPECT_NE(parsed.result.exitCode, 0);
    EXPECT_NE(parsed.errors.find(GetParam().message), std::string::npos) << parsed.errors;
}

INSTANTIATE_TEST_SUITE_P(
        Arguments, CommandLineMistake,
        testing::Values(MistakeCase{"ScreenshotNeedsAWindow",
                                    {"--headless", "--screenshot", "a.png"},
                                    "excludes"},
                        MistakeCase{"NoFrames", {"--frames", "0"}, "--frames"},
                        MistakeCase{"FramesNotANumber", {"--frames", "many"}, "--frames"},
                        MistakeCase{"BadClock",
                                    {"--clock", "2024-02-30"},
                                    "--clock \"2024-02-30\": no such date"},
                        MistakeCase{"SaveWithoutWhat", {"save"}, "subcommand"},
                        MistakeCase{"ImportWithoutFile", {"save", "import"}, "FILE"},
                        MistakeCase{"UnknownOption", {"--fast"}, "--fast"}),
        [](const auto& info) { return info.param.name; });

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
