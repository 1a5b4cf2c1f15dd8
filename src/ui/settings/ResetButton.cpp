/*
 * Resets progress and cash on a click and then redraws the screens. Start collects the button, two
 * controllers and three screens, and subscribes only when IsWiredUp finds them all. ResetProgress
 * changes the controllers first and refreshes the screens second.
 */
#include "ui/settings/ResetButton.h"

#include "economy/MoneyController.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "ui/buildshop/UIBuildShop.h"
#include "ui/hub/UIController.h"
#include "ui/upgradeshop/UIUpgradeShop.h"
#include "vehicles/ProgressController.h"

namespace tankyard {

void ResetButton::Start() {
    const engine::World& world = GetWorld();
    // A screen can be closed, and so inactive, when this runs; a search limited to active objects
    // would miss it.
    constexpr auto ALL = engine::IncludeInactive::Yes;
    button_ = GetComponent<engine::Button>();
    progressController_ = world.FindObjectOfType<ProgressController>(ALL);
    moneyController_ = world.FindObjectOfType<MoneyController>(ALL);
    uiController_ = world.FindObjectOfType<UIController>(ALL);
    uiBuildShop_ = world.FindObjectOfType<UIBuildShop>(ALL);
    uiUpgradeShop_ = world.FindObjectOfType<UIUpgradeShop>(ALL);
    wired_ = IsWiredUp();
    if (wired_) {
        Listen(button_->onClick, &ResetButton::ResetProgress);
    }
}

bool ResetButton::IsWiredUp() const {
    using engine::IsWired;
    // The chain stops at the first missing reference, so with several missing only the first in
    // this order is reported.
    return IsWired(*this, button_.Get(), "a Button on its object: add it with LabelledButton") &&
           IsWired(*this, progressController_.Get(),
                   "a ProgressController: build the game manager with BuildGameManager") &&
           IsWired(*this, moneyController_.Get(),
                   "a MoneyController: build the game manager with BuildGameManager") &&
           IsWired(*this, uiController_.Get(), "a UIController: build the hub first") &&
           IsWired(*this, uiBuildShop_.Get(), "a UIBuildShop: build the build shop first") &&
           IsWired(*this, uiUpgradeShop_.Get(), "a UIUpgradeShop: build the upgrade shop first");
}

void ResetButton::ResetProgress() {
    // The method is public, so it can be called before Start or on an unwired object, where the
    // references below may be null.
    if (!wired_) {
        return;
    }
    progressController_->ResetProgress();
    moneyController_->ResetMoney();
    // The screens come after both resets; refreshed earlier, they could pick up the old values.
    uiController_->UpdateUI();
    uiBuildShop_->UpdateItems();
    uiUpgradeShop_->UpdateItems();
}

}  // namespace tankyard
