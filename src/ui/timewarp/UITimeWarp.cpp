/*
 * Decides by the clock which of two offers is on show, and computes the cash of warps. One stored
 * time drives the choice: a save or Awake sets it, taking the free warp moves it on, and Update
 * compares it with the current UTC time and switches the sign and both offers to match. Start must
 * connect the free offer's event, or taking that warp would not begin the wait.
 */
#include "ui/timewarp/UITimeWarp.h"

#include <stdexcept>
#include <string>

#include "economy/MoneyController.h"
#include "economy/ProductionBoostController.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"
#include "ui/timewarp/UITimeWarpFreeWindow.h"
#include "ui/timewarp/UITimeWarpPaidWindow.h"

namespace tankyard {

BigNumber UITimeWarp::CalculateTimeWarp(const engine::World& world, int duration) {
    const auto* money = world.FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    if (money == nullptr) {
        throw std::logic_error(
                "MoneyController is missing: build the game manager with BuildGameManager "
                "before paying a time warp");
    }
    // The controller is looked up first, so a missing one throws even for a duration of 0.
    if (duration < 1) {
        return BigNumber::ZERO();
    }
    // With 10 cash per second after prestige, a warp of 3600 seconds pays 36000.
    return ProductionBoostController::Instance(world).ApplyPrestige(
                   money->CalculateBaseProduction()) *
           duration;
}

void UITimeWarp::Awake() {
    if (!nextFreeWarpGiveawayTime_) {
        // Two days in the past rather than now leaves room for the clock: if it is set back by one
        // day afterwards, it is still past this time and the warp stays available.
        nextFreeWarpGiveawayTime_ = Now() - FREE_WARP_GIVEAWAY_TIME;
    }
}

void UITimeWarp::Start() {
    wired_ = IsWiredUp();
    if (wired_) {
        Listen(freeTimeWarpWindow_->OnTimeWarpUse, &UITimeWarp::OnFreeTimeWarpUse);
    }
}

bool UITimeWarp::IsWiredUp() const {
    using engine::IsWired;
    return IsWired(*this, freeTimeWarpGiveawaySign_.Get(),
                   "the free warp's sign: build the window with BuildTimeWarp") &&
           IsWired(*this, timeWarpRoot_.Get(), "the window: build it with BuildTimeWarp") &&
           IsWired(*this, freeTimeWarpWindow_.Get(),
                   "the free offer: build the window with BuildTimeWarp") &&
           IsWired(*this, paidTimeWarpWindow_.Get(),
                   "the video offer: build the window with BuildTimeWarp");
}

Timestamp UITimeWarp::Now() const {
    return Timestamp::FromTicks(GetWorld().GetClock().UtcNowTicks());
}

Timestamp UITimeWarp::NextFreeWarpGiveawayTime() const {
    // The same fallback as in Awake lets this be called before Awake has run, without storing
    // anything.
    return nextFreeWarpGiveawayTime_.value_or(Now() - FREE_WARP_GIVEAWAY_TIME);
}

void UITimeWarp::SetNextFreeWarpGiveawayTime(Timestamp time) {
    nextFreeWarpGiveawayTime_ = time;
    KeepWithinWaitingTime();
}

void UITimeWarp::KeepWithinWaitingTime() {
    // The limit moves with the clock. A warp taken at hour 100 stores hour 148; if the clock then
    // goes back to hour 50, the limit is 98 and the stored time drops to it.
    const Timestamp latest = Now() + FREE_WARP_GIVEAWAY_TIME;
    if (!nextFreeWarpGiveawayTime_ || *nextFreeWarpGiveawayTime_ <= latest) {
        return;
    }
    GetWorld().GetLog().Warning(
            "UITimeWarp :: The next free time warp was " +
            MathUtils::FormatTime(*nextFreeWarpGiveawayTime_ - Now(), TimeUnitNames::Full) +
            " ahead of the clock, more than a warp ever waits; it comes in " +
            MathUtils::FormatTime(FREE_WARP_GIVEAWAY_TIME, TimeUnitNames::Full) + ".");
    nextFreeWarpGiveawayTime_ = latest;
}

bool UITimeWarp::IsFreeWarpAvailable() const {
    return Now() >= NextFreeWarpGiveawayTime();
}

void UITimeWarp::Update() {
    if (!wired_) {
        return;
    }
    KeepWithinWaitingTime();
    const bool available = IsFreeWarpAvailable();
    freeTimeWarpGiveawaySign_->SetActive(available);
    freeTimeWarpWindow_->GetGameObject().SetActive(available);
    // The opposite of the free offer's state, so the two never share their place in the window.
    paidTimeWarpWindow_->GetGameObject().SetActive(!available);
}

void UITimeWarp::OpenTimeWarpWindow() {
    if (timeWarpRoot_) {
        timeWarpRoot_->SetActive(true);
    }
}

void UITimeWarp::OnFreeTimeWarpUse() {
    nextFreeWarpGiveawayTime_ = Now() + FREE_WARP_GIVEAWAY_TIME;
}

}  // namespace tankyard
