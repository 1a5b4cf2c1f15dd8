#include "app/game/ProgramRun.h"

#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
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
    // With a clock start, the game's clock starts there (--clock) instead of at the real time.
    ProgramRun Play(const std::filesystem::path& script,
                    const std::filesystem::path& input = "/dev/null",
                    std::optional<std::int64_t> clockTicks = std::nullopt) const {
        std::vector<std::string> arguments = {
                TANKYARD_EXECUTABLE, "--headless",   "--data-dir",
                DataDir().string(),  "--config",     (folder.Path() / "settings.json").string(),
                "--script",          script.string()};
        if (clockTicks) {
            arguments.insert(arguments.end(), {"--clock", std::to_string(*clockTicks)});
        }
        return ProgramRun::Run(arguments, input, folder.Path());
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

// Both runs start at one clock: a second run that started later than the first one's last
// saved time would open the offline window over the hub, and how much later it starts is up to
// the machine.
TEST_F(ScriptedGame, ClickerCashAndTheMusicSwitchAreKeptAcrossARestart) {
    constexpr std::int64_t START = 638'712'864'000'000'000;  // 2025-01-01 00:00 UTC
    const ProgramRun first = Play(ExampleScript("clicker-and-music.txt"), "/dev/null", START);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_EQ(first.out, "8.3K\n8301\n");

    const ProgramRun second = Play(ExampleScript("music-kept.txt"), "/dev/null", START);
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

TEST_F(ScriptedGame, BuildShopBuysTransmissionStagesUntilTheEngineOpensAndADragOrbits) {
    const ProgramRun run = Play(ExampleScript("build-shop.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.out,
              "7999\n7963\n2\nactive not-interactable\n0%\n"
              "yaw 27 pitch 27\nyaw 147 pitch 27\nyaw -118 pitch 27\n");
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
TEST_F(ScriptedGame, BlitzLosesAtFortyNineTapsAndWinsAtFifty) {
    FinishTheTutorial();
    const ProgramRun run =
            Play(ExampleScript("blitz-thresholds.txt"), "/dev/null", 638'764'128'000'000'000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // No record after the loss, so the first-time window again; the free boost is paid with the
    // result, before the win window is closed.
    EXPECT_EQ(run.out,
              "0;638764134021500023\nactive\ninactive\n50;638764140182333658\n"
              "1:1;2:0;3:0;4:0\n1:1;2:0;3:0;4:0\n");
}

// The game starts at 2025-03-01 08:00 UTC; the claims follow the script's clock moves.
TEST_F(ScriptedGame, DailyCalendarOverFiveClaimsWithAThreeDayGapStartsAgainAtTheFirstDay) {
    FinishTheTutorial();
    const ProgramRun run =
            Play(ExampleScript("daily-calendar.txt"), "/dev/null", 638'764'128'000'000'000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The next day's index and the claim's time; the gap's claim grants the first day, and the
    // third day's spin joins the one a new game has.
    EXPECT_EQ(run.out,
              "1;638764992021666690\n2;638765856032166691\n1;638768448032666692\n"
              "3;638770176053666694\n2\n");
}

// The seed fixes the picks, so the script knows each prize before it spins; the analytics file
// has each spin's payment and its prize, announced when the wheel stops.
TEST_F(ScriptedGame, WheelWithASetSeedPaysEachKindOfPrizeAndReportsEach) {
    std::ofstream(folder.Path() / "settings.json") << R"({"wheel_seed": 169})";
    FinishTheTutorial();
    const ProgramRun run =
            Play(ExampleScript("wheel-every-prize.txt"), "/dev/null", 638'764'128'000'000'000);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The cash before and after the warp's window is closed, then the three boosts beside the
    // prestige entry, and no free spin left.
    EXPECT_EQ(run.out,
              "8053\n8953\n0,1,0,0;2,4,638764128351666770,300000000;"
              "3,6,638764128523833781,300000000;1,2,638764128564167195,300000000\n0\n");
    std::vector<std::string> wheelEvents;
    for (const std::string& name : RecordedEventNames(DataDir() / "analytics.jsonl")) {
        if (name.find("spin") != std::string::npos || name.starts_with("buy_")) {
            wheelEvents.push_back(name);
        }
    }
    EXPECT_EQ(wheelEvents,
              (std::vector<std::string>{
                      "spin_win_free_spins_1", "spin_win_boost_x4_30s", "buy_spin_diamond",
                      "spin_win_crystals_5", "buy_crystals_20", "buy_spin_diamond",
                      "spin_win_timewarp_900s", "ad_watched_spin", "spin_win_boost_x6_30s",
                      "buy_spin_diamond", "spin_win_boost_x2_30s"}));
}

TEST_F(ScriptedGame, BoostPanelDayGivesAwayUsesWaitsTwoDaysAndBuysWithEnoughCrystalsOnly) {
    const std::string clock = "2025-03-01T08:00:00Z";
    const auto playAt = [this, &clock](const std::filesystem::path& script) {
        return ProgramRun::Run({TANKYARD_EXECUTABLE, "--headless", "--data-dir", DataDir().string(),
                                "--config", (folder.Path() / "settings.json").string(), "--clock",
                                clock, "--script", script.string()},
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

// The offline window across runs of the game whose clocks start where the test says, each some
// time after the TIME its previous run saved. A new game produces 1 per second and is paid a
// tenth of that for at most an hour away: 360 for any absence of an hour or more.
class OfflineScriptedGame : public ScriptedGame {
protected:
    static constexpr std::int64_t LEFT_AT = 638'712'864'000'000'000;  // 2025-01-01 00:00 UTC
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t HOUR = 3600 * TICKS_PER_SECOND;

    // A new game played at LEFT_AT for a moment, with `crystals` in its save afterwards.
    void LeaveANewGame(int crystals = 10) {
        const ProgramRun leave = Play(ExampleScript("offline-leave.txt"), "/dev/null", LEFT_AT);
        ASSERT_EQ(leave.exitCode, 0) << leave.errors;
        nlohmann::json save = nlohmann::json::parse(Command({"save", "export"}).out);
        save["CRYSTALS"] = std::to_string(crystals);
        // Past the tutorial, which keeps the offline window closed while it runs.
        save["TUTORIAL_STEP"] = "4";
        const auto file = folder.Path() / "save.json";
        std::ofstream(file) << save.dump();
        const ProgramRun import = Command({"save", "import", file.string()});
        ASSERT_EQ(import.exitCode, 0) << import.errors;
    }

    // Plays the script with the clock `after` the TIME the last run saved.
    ProgramRun PlayAfterTheSavedTime(const std::string& script, std::int64_t after) const {
        return Play(ExampleScript(script), "/dev/null", SavedTime() + after);
    }

    [[nodiscard]] std::int64_t SavedTime() const {
        return std::stoll(engine::SqlitePreferenceStore(SavePath()).Get("TIME"));
    }

    // How many lines of the last run's log hold the text.
    [[nodiscard]] int Logged(const std::string& text) const {
        std::ifstream log(DataDir() / "tankyard.log");
        int count = 0;
        for (std::string line; std::getline(log, line);) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

private:
    ProgramRun Command(const std::vector<std::string>& command) const {
        std::vector<std::string> arguments = {TANKYARD_EXECUTABLE, "--data-dir", DataDir().string(),
                                              "--config",
                                              (folder.Path() / "settings.json").string()};
        arguments.insert(arguments.end(), command.begin(), command.end());
        return ProgramRun::Run(arguments, "/dev/null", folder.Path());
    }
};

TEST_F(OfflineScriptedGame, FiveHoursAwayPayTheLimitAtStartTheLedgerShowsTheCutAndAVideoPaysOnce) {
    LeaveANewGame();
    const ProgramRun back = PlayAfterTheSavedTime("offline-return.txt", 5 * HOUR);
    ASSERT_EQ(back.exitCode, 0) << back.errors;
    EXPECT_EQ(back.out, "$360\nCut off by the limit\n4h\ninactive\n");
    EXPECT_EQ(Logged("UIOfflineEarnings :: Paid 360 for 1h of 5h away."), 1);
    EXPECT_EQ(Logged("UIOfflineEarnings :: Paid 360 more for the video."), 1);
    EXPECT_EQ(Logged("UIOfflineEarnings :: Paid"), 2);
}

TEST_F(OfflineScriptedGame, CrystalsPayThreeTimesMoreOnceAndTooFewOpenTheShop) {
    LeaveANewGame(30);
    const ProgramRun enough = PlayAfterTheSavedTime("offline-crystals.txt", 5 * HOUR);
    ASSERT_EQ(enough.exitCode, 0) << enough.errors;
    EXPECT_EQ(enough.out, "10\n");
    EXPECT_EQ(Logged("UIOfflineEarnings :: Paid 1080 more for 20 crystals."), 1);
    EXPECT_EQ(Logged("UIOfflineEarnings :: Paid"), 2);

    const ProgramRun tooFew = PlayAfterTheSavedTime("offline-crystals-short.txt", 5 * HOUR);
    ASSERT_EQ(tooFew.exitCode, 0) << tooFew.errors;
    EXPECT_EQ(Logged("UIOfflineEarnings :: Paid"), 2)
            << "the payout of the opening, then the x4 once the store had sold the crystals";
}

// Without the saved time holding its place, the run with the clock set back would save an early
// time, and the run after it would pay the limit again for hours paid before.
TEST_F(OfflineScriptedGame, TheClockSetBackPaysNothingAndForwardAgainOnlyTimeNotPaidBefore) {
    LeaveANewGame();
    const ProgramRun back = PlayAfterTheSavedTime("offline-return.txt", 5 * HOUR);
    ASSERT_EQ(back.exitCode, 0) << back.errors;
    const std::int64_t paidUpTo = SavedTime();

    const ProgramRun setBack = PlayAfterTheSavedTime("offline-clock-back.txt", -3 * HOUR);
    ASSERT_EQ(setBack.exitCode, 0) << setBack.errors;
    EXPECT_EQ(setBack.out, std::to_string(paidUpTo) + "\n");
    EXPECT_EQ(SavedTime(), paidUpTo);
    EXPECT_EQ(Logged("UIOfflineEarnings :: Paid"), 0);
    EXPECT_EQ(Logged("later than the device clock: the clock was set back since the last game"), 1);
    EXPECT_EQ(Logged("The device clock jumped forward by 10m (600 s)"), 1);

    const ProgramRun forward = PlayAfterTheSavedTime("offline-clock-forward.txt", HOUR / 2);
    ASSERT_EQ(forward.exitCode, 0) << forward.errors;
    EXPECT_EQ(forward.out, "Away for 30m\n");
    EXPECT_EQ(Logged("UIOfflineEarnings :: Paid 180 for 30m of 30m away."), 1);
}

}  // namespace
}  // namespace tankyard

namespace tankyard {
namespace {

// A first run at a set clock from a save whose Transmission is finished: the prestige, its count
// and reset in the save, and the multiplier in the next tick's pay.
TEST_F(ScriptedGame, PrestigeFromOneFinishedPartSavesItsCountAndPaysItsMultiplier) {
    Seed({{"TUTORIAL_STEP", "4"}, {"BUILT_PARTS_TIGER", "1000"}, {"UPGRADES_TIGER", "0"}});
    const ProgramRun run = ProgramRun::Run(
            {TANKYARD_EXECUTABLE, "--headless", "--data-dir", DataDir().string(), "--config",
             (folder.Path() / "settings.json").string(), "--clock", "2025-03-01T08:00:00Z",
             "--script", ExampleScript("prestige-one-part.txt").string()},
            "/dev/null", folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.out, "1000\n\n0,1.03,0,0\n8001.03\n");
    const std::vector<std::string> events = RecordedEventNames(DataDir() / "analytics.jsonl");
    EXPECT_EQ(std::count(events.begin(), events.end(), "prestige"), 1);
}

// The reset keeps crystals, boosts, prestige and the open vehicles of the seeded save.
TEST_F(ScriptedGame, ResetBehindTheSettingsKeepsCrystalsBoostsPrestigeAndOpenVehicles) {
    Seed({{"TUTORIAL_STEP", "4"},
          {"CRYSTALS", "42"},
          {"PRESTIGE_COUNT", "2"},
          {"ACTIVE_BOOSTS", "0,1.06,0,0"},
          {"AVAILABLE_BOOSTS", "1:0;2:3;3:0;4:0"},
          {"BUILT_PARTS_TIGER", "5"},
          {"UPGRADES_TIGER", "1"},
          {"MONEY", "99999"}});
    const ProgramRun run = ProgramRun::Run(
            {TANKYARD_EXECUTABLE, "--headless", "--data-dir", DataDir().string(), "--config",
             (folder.Path() / "settings.json").string(), "--clock", "2025-03-01T08:00:00Z",
             "--script", ExampleScript("reset-keeps.txt").string()},
            "/dev/null", folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.out, "5\n\n0,1.06,0,0\n1:0;2:3;3:0;4:0\n1\n");
}

}  // namespace
}  // namespace tankyard
