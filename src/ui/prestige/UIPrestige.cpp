/*
 * Trades the player's progress for a higher production multiplier and shows what the trade would
 * bring. The multiplier in force comes from PrestigeManager, the gain from the finished parts
 * counted in VehicleModelsManager, and UpdatePrestige turns both into texts. A tap on the apply
 * button runs OnButtonClick, which settles the new multiplier, resets the economy through
 * ResetForPrestige, redraws the screens and raises Prestiged. The multiplier has to be settled
 * before the reset, because the reset takes away the parts it is counted from.
 */
#include "ui/prestige/UIPrestige.h"

#include <algorithm>
#include <limits>
#include <string>

#include "economy/MoneyController.h"
#include "economy/OfflineEarningsManager.h"
#include "economy/PrestigeManager.h"
#include "economy/ProductionBoostController.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "services/AnalyticsEvents.h"
#include "ui/buildshop/UIBuildShop.h"
#include "ui/hub/UIController.h"
#include "ui/upgradeshop/UIUpgradeShop.h"
#include "vehicles/ProgressController.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

namespace {

// Appended piece by piece: GCC 12 at -O3 takes "x" + std::string&& for overlapping copies.
std::string MultiplierText(const Decimal& multiplier) {
    std::string text = "x";
    text += multiplier.ToString();
    return text;
}

}  // namespace

void UIPrestige::Start() {
    engine::World& world = GetWorld();
    uiBuildShop_ = world.FindObjectOfType<UIBuildShop>(engine::IncludeInactive::Yes);
    uiController_ = world.FindObjectOfType<UIController>(engine::IncludeInactive::Yes);
    moneyController_ = world.FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    progressController_ = world.FindObjectOfType<ProgressController>(engine::IncludeInactive::Yes);
    vehicleModelsManager_ = VehicleModelsManager::Instance(world);
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    Listen(applyPrestigeButton_->onClick, &UIPrestige::OnButtonClick);
    // Runs before the window closes and without it ever being opened, because the hub button's
    // label is written here too.
    UpdatePrestige();
    // BuildPrestige leaves the window active, so this call is what hides it at the start.
    ClosePrestigeWindow();
}

bool UIPrestige::IsWiredUp() const {
    using engine::IsWired;
    constexpr const char* BUILDER = ": build the window with BuildPrestige";
    // The chain ends at the first reference that fails: the widgets come first, then the shops and
    // the hub, then the game manager's parts.
    return IsWired(*this, applyPrestigeButton_.Get(), std::string("the apply button") + BUILDER) &&
           IsWired(*this, openButtonText_.Get(), std::string("the hub button's text") + BUILDER) &&
           IsWired(*this, prestigeTimesText_.Get(), std::string("the count text") + BUILDER) &&
           IsWired(*this, prestigeMessageText_.Get(), std::string("the message") + BUILDER) &&
           IsWired(*this, nextPrestigeText_.Get(), std::string("the next text") + BUILDER) &&
           IsWired(*this, currentPrestigeText_.Get(), std::string("the current text") + BUILDER) &&
           IsWired(*this, prestigeRoot_.Get(), std::string("the window") + BUILDER) &&
           IsWired(*this, uiUpgradeShop_.Get(),
                   "the upgrade shop: build it first and hand it to BuildPrestige") &&
           IsWired(*this, uiBuildShop_.Get(), "a UIBuildShop: build the build shop first") &&
           IsWired(*this, uiController_.Get(), "a UIController: build the hub first") &&
           IsWired(*this, moneyController_.Get(),
                   "a MoneyController: build the game manager with BuildGameManager") &&
           IsWired(*this, progressController_.Get(),
                   "a ProgressController: build the game manager with BuildGameManager") &&
           IsWired(*this, vehicleModelsManager_.Get(),
                   "a VehicleModelsManager: build the game manager with BuildGameManager");
}

// Only the button follows the parts every frame; the texts keep what the window showed when it
// was opened, and the tap works the gain out afresh anyway.
void UIPrestige::Update() {
    if (wired_) {
        // CanPrestige counts the parts anew on each frame, also while the window is hidden, so the
        // count has to stay cheap.
        applyPrestigeButton_->SetInteractable(CanPrestige());
    }
}

void UIPrestige::OpenPrestigeWindow() {
    if (!wired_) {
        return;
    }
    prestigeRoot_->SetActive(true);
    // Parts may have been finished since the last refresh, so each opening writes the texts again.
    UpdatePrestige();
}

void UIPrestige::ClosePrestigeWindow() {
    if (wired_) {
        prestigeRoot_->SetActive(false);
    }
}

Decimal UIPrestige::CalculateAddedPrestige() const {
    if (!vehicleModelsManager_) {
        // Zero at scale 2, the same scale as the counted result below.
        return Decimal::FromCoefficient(0, 2);
    }
    std::int64_t finishedParts = 0;
    for (const auto& entry : vehicleModelsManager_->VehicleModels()) {
        for (const VehiclePartModel& part : entry.model.parts()) {
            // Only a part at its last stage counts: one at stage 3 of 4 adds nothing.
            if (part.Stage() == part.StagesCount()) {
                ++finishedParts;
            }
        }
    }
    // The gain is counted in whole hundredths, so no rounding enters: 5 finished parts give the
    // coefficient 15, which is 0.15.
    return Decimal::FromCoefficient(3 * finishedParts, 2);
}

bool UIPrestige::IsAtMaximum() const {
    return PrestigeManager::Instance(GetWorld()).GetCurrentPrestige() >= Decimal(MAX_PRESTIGE);
}

Decimal UIPrestige::CalculateNextPrestige() const {
    // Without a gain the current value stands as it is, so that x1 is not shown as x1.00.
    const Decimal current = PrestigeManager::Instance(GetWorld()).GetCurrentPrestige();
    const Decimal added = CalculateAddedPrestige();
    if (IsAtMaximum() || added.IsZero()) {
        return current;
    }
    // The last gain may be cut short: 8.95 with 0.15 added would be 9.10 and becomes 9.
    return std::min(current + added, Decimal(MAX_PRESTIGE));
}

bool UIPrestige::CanPrestige() const {
    // Both the button's state and the tap rest on this test, so an enabled button and an accepted
    // tap follow the same rule.
    return !IsAtMaximum() && CalculateAddedPrestige() > Decimal(0);
}

void UIPrestige::UpdatePrestige() {
    if (!wired_) {
        return;
    }
    const PrestigeManager& prestige = PrestigeManager::Instance(GetWorld());
    const Decimal current = prestige.GetCurrentPrestige();
    const bool atMaximum = IsAtMaximum();
    // Kept for NextPrestige() and the texts only; OnButtonClick calculates its own value.
    nextPrestige_ = CalculateNextPrestige();
    prestigeTimesText_->SetText(std::to_string(prestige.prestigeTimes));
    nextPrestigeText_->SetText(MultiplierText(nextPrestige_));
    prestigeMessageText_->SetText("Restart your production with " + MultiplierText(nextPrestige_) +
                                  " more cash per second.");
    currentPrestigeText_->SetText(MultiplierText(current));
    // At the maximum only the hub's button changes to "MAX"; the window's current text goes on
    // showing the number.
    openButtonText_->SetText(atMaximum ? "MAX" : MultiplierText(current));
    applyPrestigeButton_->SetInteractable(CanPrestige());
}

void UIPrestige::OnButtonClick() {
    // Tested again at the tap, since the button's state dates from the last Update or refresh.
    if (!wired_ || !CanPrestige()) {
        return;
    }
    // Must be read before ResetForPrestige: once the vehicles are reset, their finished parts no
    // longer count towards the gain.
    const Decimal multiplier = CalculateNextPrestige();
    PrestigeManager& prestige = PrestigeManager::Instance(GetWorld());
    // The saved count is one byte: past its top it stays there rather than starting from 0.
    if (prestige.prestigeTimes < std::numeric_limits<std::uint8_t>::max()) {
        // A count of 254 becomes 255 and then stays, while the prestige itself still goes through
        // in full.
        ++prestige.prestigeTimes;
    }
    AnalyticsEvents::prestige.Raise();
    ResetForPrestige(multiplier);
    // Comes after the reset, so the texts and the hub's label are worked out from the state it
    // leaves.
    UpdatePrestige();
    RefreshScreens();
    ClosePrestigeWindow();
    // Raised last, so listeners find the reset done, the screens redrawn and the window closed.
    Prestiged.Raise();
}

// The other boost kinds keep their stock and keep running: only the free boost goes.
void UIPrestige::ResetForPrestige(const Decimal& multiplier) {
    moneyController_->ResetMoney();
    progressController_->ResetProgress();
    vehicleModelsManager_->ResetVehicles();
    ProductionBoostController& boosts = ProductionBoostController::Instance(GetWorld());
    // Takes the whole new multiplier, not the gain: going from 1.06 with 3 finished parts passes
    // 1.15, not 0.09.
    boosts.SetBoost(ProductionBoostController::PRESTIGE_BOOST_ID, multiplier, std::nullopt,
                    std::nullopt);
    // Emptying the stock and removing the boost are separate steps: the count covers boosts not
    // yet used, the removal one that is already running.
    boosts.FREE_BOOST().SetCount(0);
    boosts.RemoveBoost(boosts.FREE_BOOST().BoostId());
    OfflineEarningsManager& offline = OfflineEarningsManager::Instance(GetWorld());
    // The offline upgrades are part of the price, so the paid time and the production share both
    // return to their defaults.
    offline.SetOfflineMaxTime(OfflineEarningsManager::DEFAULT_OFFLINE_TIME);
    offline.SetOfflineProductionModifier(OfflineEarningsManager::DEFAULT_OFFLINE_PRODUCTION_MODIFIER());
}

void UIPrestige::RefreshScreens() {
    // Called after ResetForPrestige, so that the hub and both shops update from the reset state
    // and not from the progress just given up.
    uiController_->UpdateUI();
    uiBuildShop_->UpdateItems();
    uiUpgradeShop_->UpdateItems();
}

}  // namespace tankyard
