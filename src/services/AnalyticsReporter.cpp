/*
 * Translates the hubs that gameplay raises into named events of the attribution service. Start
 * sets the service up and then subscribes the handlers through VisitHandlers; from there each
 * raise runs its handler, which settles the event name and hands it to Record, the one place that
 * writes the log line and calls the service. A name is either fixed, filled from a template ending
 * in or containing X, or, for vehicle parts, joined by ItemEventName.
 */
#include "services/AnalyticsReporter.h"

#include <string>
#include <utility>

#include "engine/World.h"
#include "numbers/MathUtils.h"
#include "numbers/StringUtils.h"
#include "services/AnalyticsEvents.h"

namespace tankyard {

namespace {

constexpr std::string_view LOG_PREFIX = "AnalyticsReporter :: ";
// Only the last occurrence of the placeholder is filled, so "use_boost_xX" keeps its "x".
constexpr std::string_view PLACEHOLDER = "X";
// A multiplier as a whole number without leading zeros: 4 gives "4".
constexpr std::string_view MULTIPLIER_PATTERN = "####";

// Fills the one placeholder of a template: "use_boost_xX" with "4" gives "use_boost_x4", and
// "buy_timewarp_Xs" with "3600" gives "buy_timewarp_3600s". Text may follow the placeholder, but
// no further capital X may, or that one would be replaced instead.
std::string FillTemplate(std::string_view eventTemplate, std::string_view value) {
    return StringUtils::ReplaceLastOccurrence(eventTemplate, PLACEHOLDER, value);
}

// A part's event carries two values, which a single placeholder can't hold, so the name is joined
// here: "start", "Tiger" and 7 give "start_Tiger_item_7". The vehicle name goes in unchanged, so
// renaming a vehicle also changes its event names.
std::string ItemEventName(std::string_view prefix, const std::string& tankName,
                          std::int32_t itemId) {
    return std::string(prefix) + "_" + tankName + "_item_" + std::to_string(itemId);
}

}  // namespace

// The settings are taken by value and moved into the reporter, which keeps its own copy for Start;
// the service is only referenced.
AnalyticsReporter::AnalyticsReporter(AttributionService& service, AttributionSettings settings)
    : service_(service), settings_(std::move(settings)) {}

// A template, because the hubs differ in their argument types and so do the handlers, which rules
// out one plain table of pairs. To record another hub, add its line here; the handler's parameters
// have to fit the hub's arguments.
template <typename Visit>
void AnalyticsReporter::VisitHandlers(Visit&& visit) {
    using Events = AnalyticsEvents;
    visit(Events::tut_step01, &AnalyticsReporter::OnTutStep01);
    visit(Events::tut_step02, &AnalyticsReporter::OnTutStep02);
    visit(Events::tut_step03, &AnalyticsReporter::OnTutStep03);
    visit(Events::tut_step04, &AnalyticsReporter::OnTutStep04);
    visit(Events::start_tankName_item_X, &AnalyticsReporter::OnStartItem);
    visit(Events::complete_tankName_item_X, &AnalyticsReporter::OnCompleteItem);
    visit(Events::prestige, &AnalyticsReporter::OnPrestige);
    visit(Events::use_boost_xX, &AnalyticsReporter::OnUseBoost);
    visit(Events::buy_boost_xX, &AnalyticsReporter::OnBuyBoost);
    visit(Events::ad_watched_boost, &AnalyticsReporter::OnAdWatchedBoost);
    visit(Events::use_timeWarp, &AnalyticsReporter::OnUseTimeWarp);
    visit(Events::ad_watched_timeWarp, &AnalyticsReporter::OnAdWatchedTimeWarp);
    visit(Events::buy_timewarp_Xs, &AnalyticsReporter::OnBuyTimeWarp);
    visit(Events::ad_watched_clickerUpgrade, &AnalyticsReporter::OnAdWatchedClickerUpgrade);
    visit(Events::upgrade_clicker_X, &AnalyticsReporter::OnUpgradeClicker);
    visit(Events::unlock_vehicle_X, &AnalyticsReporter::OnUnlockVehicle);
    visit(Events::download_start_vehicle_X, &AnalyticsReporter::OnDownloadStartVehicle);
    visit(Events::ad_failed, &AnalyticsReporter::OnAdFailed);
    visit(Events::ad_closed, &AnalyticsReporter::OnAdClosed);
    visit(Events::buy_crystals_X, &AnalyticsReporter::OnBuyCrystals);
    visit(Events::buy_cash_X, &AnalyticsReporter::OnBuyCash);
    visit(Events::buy_offline_x4, &AnalyticsReporter::OnBuyOfflineX4);
    visit(Events::ad_watched_offline_x2, &AnalyticsReporter::OnAdWatchedX2);
    visit(Events::blitz_win_single_prize, &AnalyticsReporter::OnBlitzWin);
    // The handler's name differs from the hub's here: the log shows OnBlitzBeatRecord, while the
    // recorded event is still "blitz_win_double_prize".
    visit(Events::blitz_win_double_prize, &AnalyticsReporter::OnBlitzBeatRecord);
    visit(Events::blitz_lose, &AnalyticsReporter::OnBlitzLose);
    visit(Events::buy_spin_diamond, &AnalyticsReporter::OnBuySpinDiamond);
    visit(Events::ad_watched_spin, &AnalyticsReporter::OnAdWatchedSpin);
    visit(Events::spin_win_X, &AnalyticsReporter::OnSpinWin);
}

// The order matters: the service receives its key and is initialised before the first
// subscription, so no hub can lead to TrackEvent on a service that has not been set up. Missing
// settings only cause warnings, and the start goes on with the empty values.
void AnalyticsReporter::Start() {
    WarnAboutMissingSettings();
    service_.SetDeveloperKey(settings_.developerKey);
    service_.Init(settings_.developerKey, settings_.callbackObjectName);
    // The lambda is generic so that one body fits each pairing of hub and handler type.
    VisitHandlers([this](auto& hub, auto handler) { Listen(hub, handler); });
}

void AnalyticsReporter::WarnAboutMissingSettings() {
    // The local stand-in records events without an account, so a player who never set one up
    // has nothing to fix.
    if (!service_.IsRemote()) {
        return;
    }
    // Only the names of the missing settings are logged: the values are secrets.
    if (settings_.developerKey.empty()) {
        GetWorld().GetLog().Warning(std::string(LOG_PREFIX) +
                                    "The attribution developer key is missing from the settings.");
    }
    // Checked apart from the developer key, so one start can log both warnings.
    if (settings_.callbackObjectName.empty()) {
        GetWorld().GetLog().Warning(
                std::string(LOG_PREFIX) +
                "The attribution callback object name is missing from the settings.");
    }
}

// The log line holds only the handler's name, as in "AnalyticsReporter :: OnPrestige"; the event
// name and its values go to the service alone.
void AnalyticsReporter::Record(std::string_view handlerName, const std::string& eventName,
                               const AttributionService::EventValues& values) {
    GetWorld().GetLog().Info(std::string(LOG_PREFIX) + std::string(handlerName));
    service_.TrackEvent(eventName, values);
}

void AnalyticsReporter::OnTutStep01() {
    Record("OnTutStep01", "tut_step01");
}
void AnalyticsReporter::OnTutStep02() {
    Record("OnTutStep02", "tut_step02");
}
void AnalyticsReporter::OnTutStep03() {
    Record("OnTutStep03", "tut_step03");
}
void AnalyticsReporter::OnTutStep04() {
    Record("OnTutStep04", "tut_step04");
}

void AnalyticsReporter::OnStartItem(std::string tankName, std::int32_t itemId) {
    Record("OnStartItem", ItemEventName("start", tankName, itemId));
}

void AnalyticsReporter::OnCompleteItem(std::string tankName, std::int32_t itemId) {
    Record("OnCompleteItem", ItemEventName("complete", tankName, itemId));
}

void AnalyticsReporter::OnPrestige() {
    Record("OnPrestige", "prestige");
}

void AnalyticsReporter::OnUseBoost(Decimal multiplier) {
    // The pattern has no decimal places, so the name holds a whole number: a multiplier of 2 is
    // recorded as "use_boost_x2".
    Record("OnUseBoost", FillTemplate("use_boost_xX", multiplier.Format(MULTIPLIER_PATTERN)));
}

void AnalyticsReporter::OnBuyBoost(Decimal multiplier) {
    Record("OnBuyBoost", FillTemplate("buy_boost_xX", multiplier.Format(MULTIPLIER_PATTERN)));
}

void AnalyticsReporter::OnAdWatchedBoost() {
    Record("OnAdWatchedBoost", "ad_watched_boost");
}
void AnalyticsReporter::OnUseTimeWarp() {
    Record("OnUseTimeWarp", "use_timeWarp");
}

void AnalyticsReporter::OnAdWatchedTimeWarp() {
    Record("OnAdWatchedTimeWarp", "ad_watched_timeWarp");
}

void AnalyticsReporter::OnBuyTimeWarp(std::int32_t seconds) {
    Record("OnBuyTimeWarp", FillTemplate("buy_timewarp_Xs", std::to_string(seconds)));
}

void AnalyticsReporter::OnAdWatchedClickerUpgrade() {
    Record("OnAdWatchedClickerUpgrade", "ad_watched_clickerUpgrade");
}

void AnalyticsReporter::OnUpgradeClicker(std::int32_t row) {
    // Rows count from 1, so the first step is recorded as "upgrade_clicker_1".
    Record("OnUpgradeClicker", FillTemplate("upgrade_clicker_X", std::to_string(row)));
}

void AnalyticsReporter::OnUnlockVehicle(std::string vehicleName) {
    Record("OnUnlockVehicle", FillTemplate("unlock_vehicle_X", vehicleName));
}

void AnalyticsReporter::OnDownloadStartVehicle(std::string packageName) {
    Record("OnDownloadStartVehicle", FillTemplate("download_start_vehicle_X", packageName));
}

void AnalyticsReporter::OnAdFailed(std::string error) {
    // The error text travels as a value and not in the name, so that failures share one event name
    // however their texts differ.
    Record("OnAdFailed", "ad_failed", {{"error", std::move(error)}});
}

void AnalyticsReporter::OnAdClosed() {
    Record("OnAdClosed", "ad_closed");
}

void AnalyticsReporter::OnBuyCrystals(std::int32_t crystals) {
    Record("OnBuyCrystals", FillTemplate("buy_crystals_X", std::to_string(crystals)));
}

void AnalyticsReporter::OnBuyCash(BigNumber cash) {
    // std::to_string takes only built-in number types, so PrefixBigNumber makes the text that ends
    // the event name.
    Record("OnBuyCash", FillTemplate("buy_cash_X", MathUtils::PrefixBigNumber(cash)));
}

void AnalyticsReporter::OnBuyOfflineX4() {
    Record("OnBuyOfflineX4", "buy_offline_x4");
}
void AnalyticsReporter::OnAdWatchedX2() {
    Record("OnAdWatchedX2", "ad_watched_offline_x2");
}
void AnalyticsReporter::OnBlitzWin() {
    Record("OnBlitzWin", "blitz_win_single_prize");
}

void AnalyticsReporter::OnBlitzBeatRecord() {
    Record("OnBlitzBeatRecord", "blitz_win_double_prize");
}

void AnalyticsReporter::OnBlitzLose() {
    Record("OnBlitzLose", "blitz_lose");
}
void AnalyticsReporter::OnBuySpinDiamond() {
    Record("OnBuySpinDiamond", "buy_spin_diamond");
}
void AnalyticsReporter::OnAdWatchedSpin() {
    Record("OnAdWatchedSpin", "ad_watched_spin");
}

void AnalyticsReporter::OnSpinWin(std::string prize) {
    // The prize text is used as it comes: "boost_x2_30s" is recorded as "spin_win_boost_x2_30s".
    Record("OnSpinWin", FillTemplate("spin_win_X", prize));
}

}  // namespace tankyard
