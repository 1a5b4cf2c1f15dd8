#include "app/game/ProgramRun.h"

#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tankyard {
namespace {

using ::testing::HasSubstr;

std::filesystem::path ExampleScript(const std::string& name) {
    return std::filesystem::path(TANKYARD_SOURCE_DIR) / "tests/app/scripts" / name;
}

// The real game, headless, with a save and settings of its own in a fresh folder.
class ScriptedGame : public testing::Test {
protected:
    ProgramRun Play(const std::filesystem::path& script,
                    const std::filesystem::path& input = "/dev/null") const {
        return ProgramRun::Run(
                {TANKYARD_EXECUTABLE, "--headless", "--data-dir", DataDir().string(), "--config",
                 (folder.Path() / "settings.json").string(), "--script", script.string()},
                input, folder.Path());
    }

    std::filesystem::path WriteScript(const std::string& text) const {
        const auto path = folder.Path() / "broken.txt";
        std::ofstream(path) << text;
        return path;
    }

    // A save that holds only these values, the rest as a new game has it.
    void Seed(const std::vector<std::pair<std::string, std::string>>& values) const {
        std::filesystem::create_directories(DataDir());
        engine::SqlitePreferenceStore save(SavePath());
        for (const auto& [key, value] : values) {
            save.Set(key, value);
        }
        save.Flush();
    }
    // As a player who quit right after the tutorial.
    void FinishTheTutorial() const { Seed({{"TUTORIAL_STEP", "4"}}); }

    std::filesystem::path DataDir() const { return folder.Path() / "data"; }
    std::filesystem::path SavePath() const { return DataDir() / "prefs.sqlite3"; }

    TemporaryFolder folder;
};

TEST_F(ScriptedGame, ClickerCashAndTheMusicSwitchAreKeptAcrossARestart) {
    const ProgramRun first = Play(ExampleScript("clicker-and-music.txt"));
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_EQ(first.out, "8.3K\n8301\n");

    const ProgramRun second = Play(ExampleScript("music-kept.txt"));
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(second.out, "active interactable\n");
}

TEST_F(ScriptedGame, ClickerChallengeIsWonWithThirtyTapsAndLostWithTwentyNine) {
    const ProgramRun run = Play(ExampleScript("clicker-challenge.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.out, "Success! Production x3 for 2 min.\nToo slow!\n");
}

// The analytics file holds one JSON line per event; the names in order.
std::vector<std::string> RecordedEventNames(const std::filesystem::path& file) {
    std::vector<std::string> names;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        names.push_back(nlohmann::json::parse(line).at("name").get<std::string>());
    }
    return names;
}

TEST_F(ScriptedGame, BuildShopBuysTransmissionStagesUntilTheEngineOpens) {
    const ProgramRun run = Play(ExampleScript("build-shop.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.out, "7999\n7963\n2\nactive not-interactable\n0%\n");
    const std::vector<std::string> events = RecordedEventNames(DataDir() / "analytics.jsonl");
    EXPECT_EQ(std::count(events.begin(), events.end(), "start_Tiger_item_1"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete_Tiger_item_1"), 0);
}

TEST_F(ScriptedGame, ANewGameIsGuidedThroughTheTutorialWhichStaysFinished) {
    const ProgramRun run = Play(ExampleScript("tutorial.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.out, "inactive\n");
    std::vector<std::string> steps;
    for (const std::string& name : RecordedEventNames(DataDir() / "analytics.jsonl")) {
        if (name.starts_with("tut_")) {
            steps.push_back(name);
        }
    }
    EXPECT_EQ(steps,
              (std::vector<std::string>{"tut_step01", "tut_step02", "tut_step03", "tut_step04"}));

    const ProgramRun restart = Play(ExampleScript("tutorial-finished.txt"));
    ASSERT_EQ(restart.exitCode, 0) << restart.errors;
    EXPECT_EQ(restart.out, "inactive\ninactive\n4\n");
}

TEST_F(ScriptedGame, AGameLeftAtTheThirdTutorialStepResumesThere) {
    Seed({{"TUTORIAL_STEP", "2"}, {"BUILT_PARTS_TIGER", "1"}, {"UPGRADES_TIGER", "0"}});
    const ProgramRun run = Play(ExampleScript("tutorial-resumed.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.out, "2\n");
}

// The stand-in videos always load here, so that the video step is reached by the script alone.
// The player has been through the tutorial, which would otherwise keep the special rows hidden
// while it points at the first upgrade.
TEST_F(ScriptedGame, UpgradesTheClickerAPartAndBothOfflineLimitsOfANewGame) {
    std::ofstream(folder.Path() / "settings.json") << R"({"ads_fill": "always"})";
    FinishTheTutorial();
    const ProgramRun run = Play(ExampleScript("upgrades.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.out,
              "Current production 2K\n2000\n1004\n904\nCurrent production 1h 6m\n0.11\n904\n");

    const engine::SqlitePreferenceStore save(SavePath());
    EXPECT_EQ(save.Get("CLICKER"), "2000");
    EXPECT_EQ(save.Get("UPGRADES_TIGER"), "1");
    EXPECT_EQ(save.Get("OFFLINE_CASH_MULTIPLIER"), "0.11");
    EXPECT_EQ(save.Get("OFFLINE_MAX_TIME"), "39600000000");
}

// What a script plays before its first click: the hub is there and the loading overlay has lifted.
constexpr std::string_view READY =
        "wait Canvas/Hub/ClickerButton\n"
        "wait-gone LoadingCanvas/Loading/Content\n"
        "wait-gone LoadingCanvas/Loading/General\n";

TEST_F(ScriptedGame, ReadsTheScriptFromStandardInput) {
    const auto input = folder.Path() / "input.txt";
    std::ofstream(input) << READY << "click Canvas/Hub/ClickerButton\nsave MONEY\n";
    const ProgramRun run = Play("-", input);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.out, "8101\n");
}

// A save made at a set clock by a first run, given 20 crystals, then a day in the boost panel
// played from the same clock.
TEST_F(ScriptedGame, BoostPanelDayGivesAwayUsesWaitsTwoDaysAndBuysWithEnoughCrystalsOnly) {
    const std::string clock = "2025-03-01T08:00:00Z";
    const auto playAt = [this, &clock](const std::filesystem::path& script) {
        return ProgramRun::Run({TANKYARD_EXECUTABLE, "--headless", "--data-dir",
                                DataDir().string(), "--config",
                                (folder.Path() / "settings.json").string(), "--clock", clock,
                                "--script", script.string()},
                               "/dev/null", folder.Path());
    };
    const auto ready = folder.Path() / "ready.txt";
    std::ofstream(ready) << READY;
    const ProgramRun first = playAt(ready);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    {
        engine::SqlitePreferenceStore save(SavePath());
        save.Set("CRYSTALS", "20");
        save.Flush();
    }
    const ProgramRun run = playAt(ExampleScript("boost-day.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.out, "5m\ninactive\nactive\n5\n");
    const std::vector<std::string> events = RecordedEventNames(DataDir() / "analytics.jsonl");
    EXPECT_EQ(std::count(events.begin(), events.end(), "use_boost_x2"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "buy_boost_x4"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "buy_boost_x6"), 0);
}

struct FailingScript {
    std::string name;
    std::string text;
    // After "broken.txt:".
    std::string message;
    // The cash in the save after the run: what was played before the failure is kept. None
    // when the script did not read: the game never started, so not even a save was made.
    std::optional<std::string> savedMoney;

    friend void PrintTo(const FailingScript& row, std::ostream* out) { *out << row.name; }
};

class ScriptedGameFailure : public ScriptedGame,
                            public testing::WithParamInterface<FailingScript> {};

TEST_P(ScriptedGameFailure, EndsWith1NamingTheLine) {
    const ProgramRun run = Play(WriteScript(GetParam().text));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, HasSubstr("broken.txt:" + GetParam().message + "\n"));
    if (GetParam().savedMoney) {
        EXPECT_EQ(engine::SqlitePreferenceStore(SavePath()).Get("MONEY"), *GetParam().savedMoney);
    } else {
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
    }
}

INSTANTIATE_TEST_SUITE_P(
        Scripts, ScriptedGameFailure,
        testing::Values(FailingScript{"FailedExpectation",
                                      std::string(READY) + "click Canvas/Hub/ClickerButton\n"
                                                           "expect-text Canvas/Hub/CashText 9K\n"
                                                           "click Canvas/Hub/ClickerButton\n",
                                      "5: expect-text Canvas/Hub/CashText: expected \"9K\", actual "
                                      "\"8.1K\"",
                                      "8101"},
                        FailingScript{"UnknownPath",
                                      std::string(READY) + "\nclick Canvas/Hub/Nope\n",
                                      "5: no object at \"Canvas/Hub/Nope\"", "8001"},
                        FailingScript{"UnknownCommand", "# a typo\nclik Canvas/Hub/ClickerButton\n",
                                      "2: unknown command \"clik\"", std::nullopt}),
        [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tankyard
