#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"
#include "services/AttributionService.h"
#include "services/AttributionSettings.h"

namespace tankyard {

// The one scene component that turns the hubs of AnalyticsEvents into attribution events. When
// it starts it initialises the service with the settings (warning about missing ones when the
// service is a remote one) and subscribes a handler to each recorded hub; when it is destroyed
// it unsubscribes them again. Each handler logs its own name and records one event with an
// empty value map (ad_failed carries the error under "error").
//
// The three upgrade hubs of the upgrade shop are not recorded: each part, increase and table row
// would become an event name of its own, and no report reads them.
class AnalyticsReporter final : public engine::Component {
public:
    // The service must outlive the reporter.
    AnalyticsReporter(AttributionService& service, AttributionSettings settings);

protected:
    void Start() override;

private:
    // Calls visit(hub, handler) for every recorded hub, so subscribing and unsubscribing cannot
    // drift apart.
    template <typename Visit>
    void VisitHandlers(Visit&& visit);

    void WarnAboutMissingSettings();
    void Record(std::string_view handlerName, const std::string& eventName,
                const AttributionService::EventValues& values = {});

    void OnTutStep01();
    void OnTutStep02();
    void OnTutStep03();
    void OnTutStep04();
    void OnStartItem(std::string tankName, std::int32_t itemId);
    void OnCompleteItem(std::string tankName, std::int32_t itemId);
    void OnPrestige();
    void OnUseBoost(Decimal multiplier);
    void OnBuyBoost(Decimal multiplier);
    void OnAdWatchedBoost();
    void OnUseTimeWarp();
    void OnAdWatchedTimeWarp();
    void OnBuyTimeWarp(std::int32_t seconds);
    void OnAdWatchedClickerUpgrade();
    void OnUpgradeClicker(std::int32_t row);
    void OnUnlockVehicle(std::string vehicleName);
    void OnDownloadStartVehicle(std::string packageName);
    void OnAdFailed(std::string error);
    void OnAdClosed();
    void OnBuyCrystals(std::int32_t crystals);
    void OnBuyCash(BigNumber cash);
    void OnBuyOfflineX4();
    void OnAdWatchedX2();
    void OnBlitzWin();
    void OnBlitzBeatRecord();
    void OnBlitzLose();
    void OnBuySpinDiamond();
    void OnAdWatchedSpin();
    void OnSpinWin(std::string prize);

    AttributionService& service_;
    AttributionSettings settings_;
};

}  // namespace tankyard
