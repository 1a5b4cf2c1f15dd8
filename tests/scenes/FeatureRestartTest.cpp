#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/CrystalsController.h"
#include "economy/PrestigeManager.h"
#include "economy/ProductionBoostController.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "support/ErrorLog.h"
#include "support/TemporaryFolder.h"
#include "ui/blitz/BlitzPaths.h"
#include "ui/blitz/UIBlitz.h"
#include "ui/boosts/BoostsPaths.h"
#include "ui/boosts/UIProductionBoost.h"
#include "ui/daily/DailyPaths.h"
#include "ui/daily/UIDailyRewards.h"
#include "ui/hub/HubPaths.h"
#include "ui/prestige/PrestigePaths.h"
#include "ui/timewarp/TimeWarpPaths.h"
#include "ui/timewarp/UITimeWarp.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/wheel/UIRoulette.h"
#include "ui/wheel/WheelPaths.h"

namespace tankyard {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using testing::GameSceneWorld;

Timestamp Now(GameSceneWorld& game) {
    return Timestamp::FromTicks(game.headless.GetClock().UtcNowTicks());
}

// Every feature of a game past its tutorial away from where a new game has it: two prestiges,
// the free boost given away three hours ago, the free warp due in twenty hours, the calendar's
// third day claimed a day and an hour ago, a blitz record of 61 set eleven minutes ago and four
// free spins. Then one frame, which saves it all. Returns the time it was played at.
Timestamp PlayEveryFeature(GameSceneWorld& game) {
    engine::World& world = game.headless.GetWorld();
    const Timestamp now = Now(game);
    world.FindObjectOfType<UITutorial>(engine::IncludeInactive::Yes)->SetTutorialStep(4);
    PrestigeManager::Instance(world).prestigeTimes = 2;
    game.boosts->SetBoost(ProductionBoostController::PRESTIGE_BOOST_ID, Decimal::Parse("1.06"),
                          std::nullopt, std::nullopt);
    world.FindObjectOfType<UIProductionBoost>(engine::IncludeInactive::Yes)
            ->SetLastFreeBoostGiveawayTime(now - hours(3));
    world.FindObjectOfType<UITimeWarp>(engine::IncludeInactive::Yes)
            ->SetNextFreeWarpGiveawayTime(now + hours(20));
    auto* calendar = world.FindObjectOfType<UIDailyRewards>(engine::IncludeInactive::Yes);
    calendar->SetGiveawayPrizeIndex(3);
    calendar->SetLastDailyRewardGiveawayTime(now - hours(25));
    auto* blitz = world.FindObjectOfType<UIBlitz>(engine::IncludeInactive::Yes);
    blitz->SetPreviousAttemptTaps(61);
    blitz->SetPrevBlitzTime(now - minutes(11));
    world.FindObjectOfType<UIRoulette>(engine::IncludeInactive::Yes)->SetFreeSpins(4);
    game.headless.Step();
    return now;
}

// As the vehicle selection does once the first vehicle stands: the tutorial goes on at its saved
// step, or, finished, leaves its hidden controls shown.
void StartTheTutorial(GameSceneWorld& game) {
    game.headless.FindObjectOfType<UITutorial>(engine::IncludeInactive::Yes)->CheckTutorialStart();
    game.headless.Step();
}

// What each feature's screen shows, opened in turn by its hub button as a player would: a text's
// words, or "shown" or "hidden" for a window or a control. The prestige and the calendar buttons
// take the taps only once the tutorial is over, which hides them until then.
std::map<std::string, std::string> WhatTheScreensShow(GameSceneWorld& game) {
    engine::UiAutomation& ui = game.automation;
    std::map<std::string, std::string> shown;
    const auto text = [&](std::string_view path) {
        shown[std::string(path)] = ui.ReadText(path);
    };
    const auto state = [&](std::string_view path) {
        shown[std::string(path)] = ui.ReadState(path).active ? "shown" : "hidden";
    };
    const auto open = [&](std::string_view button) {
        EXPECT_TRUE(ui.ClickButton(button)) << button;
    };
    text(PrestigePaths::OPEN_BUTTON);
    open(PrestigePaths::OPEN_BUTTON);
    text(PrestigePaths::TIMES_TEXT);
    text(PrestigePaths::CURRENT_TEXT);
    open(PrestigePaths::CLOSE_BUTTON);

    state(BoostsPaths::GIVEAWAY_SIGN);
    open(BoostsPaths::OPEN_BUTTON);
    state(BoostsPaths::GIVEAWAY_BUTTON);
    state(BoostsPaths::WATCH_AD_BUTTON);
    open(BoostsPaths::CLOSE_BUTTON);

    state(TimeWarpPaths::GIVEAWAY_SIGN);
    open(TimeWarpPaths::OPEN_BUTTON);
    state(TimeWarpPaths::FREE_OFFER);
    state(TimeWarpPaths::VIDEO_OFFER);
    open(TimeWarpPaths::CLOSE_BUTTON);

    open(DailyPaths::OPEN_BUTTON);
    state(DailyPaths::ClaimButton(3));
    state(DailyPaths::ClaimButton(4));
    text(DailyPaths::Description(4));
    open(DailyPaths::CLOSE_BUTTON);

    open(WheelPaths::OPEN_BUTTON);
    text(WheelPaths::FREE_SPINS_TEXT);
    open(WheelPaths::CLOSE_BUTTON);

    open(BlitzPaths::OPEN_BUTTON);
    state(BlitzPaths::FIRST_TIME_WINDOW);
    state(BlitzPaths::BEAT_RECORD_WINDOW);
    open(BlitzPaths::BEAT_RECORD_START_BUTTON);
    text(BlitzPaths::PREVIOUS_ATTEMPT_TEXT);
    return shown;
}

// Every feature key written by a run on a real save file, then the game restarted at the saved
// time: each value is back and on its screen, with no backup made.
TEST(FeatureRestart, EveryFeatureValueIsBackOnItsScreenAfterARestart) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.sqlite3";
    MemorySaveBackup backup;
    std::int64_t savedAt = 0;
    {
        engine::SqlitePreferenceStore store(file);
        GameSceneWorld game(store, backup);
        const std::int64_t now = PlayEveryFeature(game).Ticks();
        constexpr std::int64_t HOUR = 36'000'000'000;
        const auto ago = [now](std::int64_t ticks) {
            return std::to_string(now - ticks);
        };
        const std::map<std::string, std::string> written = {
                {"TUTORIAL_STEP", "4"},
                {"PRESTIGE_COUNT", "2"},
                {"LAST_FREE_BOOST_GIVEAWAY_TIME", ago(3 * HOUR)},
                {"NEXT_FREE_WARP_TIME", ago(-20 * HOUR)},
                {"DAILY_REWARD", "3;" + ago(25 * HOUR)},
                {"BLITZ", "61;" + ago(11 * HOUR / 60)},
                {"SPINS", "4"},
        };
        for (const auto& [key, value] : written) {
            EXPECT_EQ(store.Get(key), value) << key;
        }
        EXPECT_TRUE(store.Get("ACTIVE_BOOSTS").starts_with("0,1.06,")) << "the prestige entry";
        savedAt = std::stoll(store.Get("TIME"));
    }
    engine::SqlitePreferenceStore store(file);
    GameSceneWorld restarted(store, backup, 540, 960, savedAt);
    StartTheTutorial(restarted);
    const std::map<std::string, std::string> expected = {
            {std::string(PrestigePaths::OPEN_BUTTON), "x1.06"},
            {std::string(PrestigePaths::TIMES_TEXT), "2"},
            {std::string(PrestigePaths::CURRENT_TEXT), "x1.06"},
            {std::string(BoostsPaths::GIVEAWAY_SIGN), "hidden"},
            {std::string(BoostsPaths::GIVEAWAY_BUTTON), "hidden"},
            {std::string(BoostsPaths::WATCH_AD_BUTTON), "shown"},
            {std::string(TimeWarpPaths::GIVEAWAY_SIGN), "hidden"},
            {std::string(TimeWarpPaths::FREE_OFFER), "hidden"},
            {std::string(TimeWarpPaths::VIDEO_OFFER), "shown"},
            {DailyPaths::ClaimButton(3), "hidden"},
            {DailyPaths::ClaimButton(4), "shown"},
            {DailyPaths::Description(4), "30 minute time warp"},
            {std::string(WheelPaths::FREE_SPINS_TEXT), "4"},
            {std::string(BlitzPaths::FIRST_TIME_WINDOW), "hidden"},
            {std::string(BlitzPaths::BEAT_RECORD_WINDOW), "shown"},
            {std::string(BlitzPaths::PREVIOUS_ATTEMPT_TEXT), "Your previous record: 61"},
    };
    EXPECT_EQ(WhatTheScreensShow(restarted), expected);
    EXPECT_TRUE(backup.Backups().empty());
}

// A feature value that does not read: the save is kept as a backup, the values read before it
// stay and show, and it and those after it start as in a new game. The tutorial's step is read
// before prestige, the calendar's day after the boosts and the warp, the free spins last.
TEST(FeatureRestart, ADamagedFeatureValueKeepsWhatWasReadBeforeItAndABackup) {
    engine::MemoryPreferenceStore played;
    std::int64_t savedAt = 0;
    {
        MemorySaveBackup backup;
        GameSceneWorld game(played, backup);
        game.headless.FindObjectOfType<CrystalsController>()->SetCrystals(42);
        PlayEveryFeature(game);
        savedAt = std::stoll(played.Get("TIME"));
    }
    const struct {
        const char* key;
        const char* value;
        // The prestige button's multiplier, or "hidden" while the tutorial hides the button, the
        // calendar's button and the free spins, as the restarted game shows them.
        const char* prestige;
        const char* calendar;
        const char* freeSpins;
    } cases[] = {
            {"TUTORIAL_STEP", "two", "hidden", "hidden", "1"},
            {"DAILY_REWARD", "3;x", "x1.06", "hidden", "1"},
            {"SPINS", "two", "x1.06", "shown", "1"},
    };
    ExpectErrorLog("Save file corrupted. Creating new save. ");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        engine::MemoryPreferenceStore store;
        for (const auto& [key, value] : played.FlushedValues()) {
            store.Set(key, key == c.key ? c.value : value);
        }
        store.Flush();
        const auto damaged = store.FlushedValues();
        MemorySaveBackup backup;
        GameSceneWorld game(store, backup, 540, 960, savedAt);
        StartTheTutorial(game);
        ASSERT_EQ(backup.Backups().size(), 1u);
        EXPECT_EQ(backup.Backups()[0]->FlushedValues(), damaged);
        const auto state = [&game](std::string_view path) {
            return game.automation.ReadState(path).active ? "shown" : "hidden";
        };
        EXPECT_EQ(game.Read(HubPaths::CRYSTALS_TEXT), "42") << "read first, kept";
        EXPECT_EQ(game.automation.ReadState(PrestigePaths::OPEN_BUTTON).active
                          ? game.Read(PrestigePaths::OPEN_BUTTON)
                          : "hidden",
                  c.prestige);
        EXPECT_STREQ(state(DailyPaths::OPEN_BUTTON), c.calendar);
        EXPECT_EQ(game.Read(WheelPaths::FREE_SPINS_TEXT), c.freeSpins);
    }
}

}  // namespace
}  // namespace tankyard
