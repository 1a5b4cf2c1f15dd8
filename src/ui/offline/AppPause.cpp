/*
 * Measures a pause by the UTC clock: the pause notice stores its start in pauseStart_, and the
 * resume notice takes it out, works out the length and either logs it or passes the start to the
 * earnings manager and opens the window.
 */
#include "ui/offline/AppPause.h"

#include <string>
#include <utility>

#include "economy/OfflineEarningsManager.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "ui/offline/OfflineLedgerText.h"
#include "ui/offline/UIOfflineEarnings.h"

namespace tankyard {

namespace {

constexpr std::string_view LOG_PREFIX = "AppPause :: ";

}  // namespace

void AppPause::Awake() {
    engine::IsWired(*this, offlineEarnings_.Get(),
                    "the offline window: build it with OfflineBuilder::Build");
}

void AppPause::OnApplicationPause(bool paused) {
    if (paused) {
        HandleApplicationPause();
    } else {
        HandleApplicationResume();
    }
}

Timestamp AppPause::Now() const {
    return Timestamp::FromTicks(GetWorld().GetClock().UtcNowTicks(), TimestampKind::Utc);
}

void AppPause::HandleApplicationPause() {
    pauseStart_ = Now();
}

void AppPause::HandleApplicationResume() {
    // The start is taken out before any check, so every path below leaves none behind and a second
    // resume without a new pause returns at once.
    const std::optional<Timestamp> start = std::exchange(pauseStart_, std::nullopt);
    if (!start || !offlineEarnings_) {
        return;
    }
    const Duration paused = Now() - *start;
    // A pause of exactly 60 seconds passes; a clock set back meanwhile gives a negative length,
    // which is only logged.
    if (paused < MIN_OFFLINE_TIME) {
        GetWorld().GetLog().Info(std::string(LOG_PREFIX) + "A pause of " +
                                 OfflineLedgerText::DurationText(paused) +
                                 " is shorter than a minute; it pays nothing.");
        return;
    }
    OfflineEarningsManager::Instance(GetWorld()).SetLastTimeInGame(*start);
    offlineEarnings_->OpenOfflineEarningsWindow();
}

}  // namespace tankyard
