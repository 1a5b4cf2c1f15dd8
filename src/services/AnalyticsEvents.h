#pragma once

#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"

namespace tankyard {

// The analytics hubs that gameplay code raises to report milestones, purchases and ad outcomes;
// AnalyticsReporter turns them into attribution events, so gameplay never talks to the service.
// Raising a hub that nobody listens to does nothing: events raised while no reporter exists are
// lost, by design there is no queue.
//
// The hubs are constant-initialised, so they exist before any code of the game runs and live
// for the whole process. A pair or triple parameter is passed as that many arguments:
//
//   AnalyticsEvents::start_tankName_item_X.Raise(std::string(design.Name()), part.Id());
//
// The names follow the event names they produce, X standing for the parameter.
class AnalyticsEvents {
public:
    AnalyticsEvents() = delete;

    // Tutorial steps 1 to 4 completed.
    static constinit inline engine::Event<> tut_step01;
    static constinit inline engine::Event<> tut_step02;
    static constinit inline engine::Event<> tut_step03;
    static constinit inline engine::Event<> tut_step04;

    // The first and the last stage of a part bought: (vehicle name, part id).
    static constinit inline engine::Event<std::string, std::int32_t> start_tankName_item_X;
    static constinit inline engine::Event<std::string, std::int32_t> complete_tankName_item_X;
    // A part upgraded: (vehicle name, part id, production increase). Not recorded.
    static constinit inline engine::Event<std::string, std::int32_t, Decimal>
            upgrade_tankName_item_X_X;
    // An offline time or offline cash step bought: its table row, counted from 1. Not recorded.
    static constinit inline engine::Event<std::int32_t> upgrade_offline_time_X;
    static constinit inline engine::Event<std::int32_t> upgrade_offline_cash_X;

    static constinit inline engine::Event<> prestige;

    // An inventory boost activated or bought with crystals: its multiplier.
    static constinit inline engine::Event<Decimal> use_boost_xX;
    static constinit inline engine::Event<Decimal> buy_boost_xX;
    static constinit inline engine::Event<> ad_watched_boost;

    // A free time warp activated, or a video requested for one.
    static constinit inline engine::Event<> use_timeWarp;
    static constinit inline engine::Event<> ad_watched_timeWarp;
    // A time warp bought with crystals: its duration in seconds.
    static constinit inline engine::Event<std::int32_t> buy_timewarp_Xs;

    static constinit inline engine::Event<> ad_watched_clickerUpgrade;
    // A clicker step bought: its table row, counted from 1.
    static constinit inline engine::Event<std::int32_t> upgrade_clicker_X;

    // A vehicle bought: its name.
    static constinit inline engine::Event<std::string> unlock_vehicle_X;
    // A vehicle's content download started: the content package name.
    static constinit inline engine::Event<std::string> download_start_vehicle_X;

    // A rewarded video failed while the player waited for it: the service's error text.
    static constinit inline engine::Event<std::string> ad_failed;
    static constinit inline engine::Event<> ad_closed;

    // Crystals bought in the store: the amount.
    static constinit inline engine::Event<std::int32_t> buy_crystals_X;
    // Cash bought with crystals: the amount.
    static constinit inline engine::Event<BigNumber> buy_cash_X;

    static constinit inline engine::Event<> buy_offline_x4;
    static constinit inline engine::Event<> ad_watched_offline_x2;

    static constinit inline engine::Event<> blitz_win_single_prize;
    static constinit inline engine::Event<> blitz_win_double_prize;
    static constinit inline engine::Event<> blitz_lose;

    static constinit inline engine::Event<> buy_spin_diamond;
    static constinit inline engine::Event<> ad_watched_spin;
    // A wheel prize granted: the prize text, such as "boost_x2_30s".
    static constinit inline engine::Event<std::string> spin_win_X;
};

}  // namespace tankyard
