/*
 * Counts the handlers on the analytics hubs while a game scene is alive and again once it is gone,
 * to show that tearing the scene down unsubscribes its listeners. The hubs are static members of
 * AnalyticsEvents and outlive any one world, so a handler left behind would still be there for the
 * next run in the same process. Each call of the counting function takes a fresh snapshot by
 * value.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "services/AnalyticsEvents.h"

namespace tankyard {
namespace {

// Every hub, by name, with the number of handlers it holds now.
std::vector<std::pair<std::string_view, std::size_t>> HubHandlerCounts() {
    using Hubs = AnalyticsEvents;
    // The list is kept by hand: a hub added to AnalyticsEvents goes unchecked until it gets a row
    // here, and the expected number of listeners below may have to change with it.
    return {
            {"tut_step01", Hubs::tut_step01.HandlerCount()},
            {"tut_step02", Hubs::tut_step02.HandlerCount()},
            {"tut_step03", Hubs::tut_step03.HandlerCount()},
            {"tut_step04", Hubs::tut_step04.HandlerCount()},
            {"start_tankName_item_X", Hubs::start_tankName_item_X.HandlerCount()},
            {"complete_tankName_item_X", Hubs::complete_tankName_item_X.HandlerCount()},
            {"upgrade_tankName_item_X_X", Hubs::upgrade_tankName_item_X_X.HandlerCount()},
            {"upgrade_offline_time_X", Hubs::upgrade_offline_time_X.HandlerCount()},
            {"upgrade_offline_cash_X", Hubs::upgrade_offline_cash_X.HandlerCount()},
            {"prestige", Hubs::prestige.HandlerCount()},
            {"use_boost_xX", Hubs::use_boost_xX.HandlerCount()},
            {"buy_boost_xX", Hubs::buy_boost_xX.HandlerCount()},
            {"ad_watched_boost", Hubs::ad_watched_boost.HandlerCount()},
            {"use_timeWarp", Hubs::use_timeWarp.HandlerCount()},
            {"ad_watched_timeWarp", Hubs::ad_watched_timeWarp.HandlerCount()},
            {"buy_timewarp_Xs", Hubs::buy_timewarp_Xs.HandlerCount()},
            {"ad_watched_clickerUpgrade", Hubs::ad_watched_clickerUpgrade.HandlerCount()},
            {"upgrade_clicker_X", Hubs::upgrade_clicker_X.HandlerCount()},
            {"unlock_vehicle_X", Hubs::unlock_vehicle_X.HandlerCount()},
            {"download_start_vehicle_X", Hubs::download_start_vehicle_X.HandlerCount()},
            {"ad_failed", Hubs::ad_failed.HandlerCount()},
            {"ad_closed", Hubs::ad_closed.HandlerCount()},
            {"buy_crystals_X", Hubs::buy_crystals_X.HandlerCount()},
            {"buy_cash_X", Hubs::buy_cash_X.HandlerCount()},
            {"buy_offline_x4", Hubs::buy_offline_x4.HandlerCount()},
            {"ad_watched_offline_x2", Hubs::ad_watched_offline_x2.HandlerCount()},
            {"blitz_win_single_prize", Hubs::blitz_win_single_prize.HandlerCount()},
            {"blitz_win_double_prize", Hubs::blitz_win_double_prize.HandlerCount()},
            {"blitz_lose", Hubs::blitz_lose.HandlerCount()},
            {"buy_spin_diamond", Hubs::buy_spin_diamond.HandlerCount()},
            {"ad_watched_spin", Hubs::ad_watched_spin.HandlerCount()},
            {"spin_win_X", Hubs::spin_win_X.HandlerCount()},
    };
}

TEST(GameSceneTeardown, LeavesNoHandlerOnAnyAnalyticsHub) {
    // The store and the backup stand outside the inner block because the game is built on them and
    // must be destroyed first.
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    {
        testing::GameSceneWorld game(store, backup);
        std::size_t listenedTo = 0;
        for (const auto& [hub, handlers] : HubHandlerCounts()) {
            listenedTo += handlers > 0 ? 1 : 0;
        }
        // Of the 32 hubs listed, the reporter leaves out three: upgrade_tankName_item_X_X,
        // upgrade_offline_time_X and upgrade_offline_cash_X. Without this check the zeros expected
        // below would also pass if nothing had ever subscribed.
        ASSERT_EQ(listenedTo, 29u) << "the reporter listens to every recorded hub";
    }
    for (const auto& [hub, handlers] : HubHandlerCounts()) {
        EXPECT_EQ(handlers, 0u) << hub;
    }
}

}  // namespace
}  // namespace tankyard
