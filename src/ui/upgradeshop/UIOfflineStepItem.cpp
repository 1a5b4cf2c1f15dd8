/*
 * Runs a shop row that sells a table's values one after another, with the subclass supplying the
 * table, texts and price. Awake finds the services and binds the buy button. UpdateVisuals looks
 * up the next step and records in hasNextStep_ whether there is one; Update and OnBuyButtonClick
 * check that flag before they read the price. A purchase applies the step, takes the money and
 * refreshes the row.
 */
#include "ui/upgradeshop/UIOfflineStepItem.h"

#include <utility>

#include "economy/MoneyController.h"
#include "economy/OfflineEarningsManager.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"
#include "services/AudioManager.h"

namespace tankyard {

void UIOfflineStepItem::Awake() {
    engine::World& world = GetWorld();
    moneyController_ = world.FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    audioManager_ = world.FindObjectOfType<AudioManager>(engine::IncludeInactive::Yes);
    offline_ = world.FindObjectOfType<OfflineEarningsManager>(engine::IncludeInactive::Yes);
    // Comes after the searches, because IsWiredUp also checks the three services they look for.
    wired_ = IsWiredUp();
    if (wired_) {
        Listen(buyButton_->onClick, &UIOfflineStepItem::OnBuyButtonClick);
    }
}

bool UIOfflineStepItem::IsWiredUp() const {
    using engine::IsWired;
    // The chain stops at the first reference that is not there, so the ones after it go unchecked
    // until that one is set.
    return IsWired(*this, buyButton_.Get(),
                   "the buy button: build the row with BuildUpgradeShop") &&
           IsWired(*this, nextStepText_.Get(),
                   "the next step's text: build the row with BuildUpgradeShop") &&
           IsWired(*this, priceText_.Get(),
                   "the price text: build the row with BuildUpgradeShop") &&
           IsWired(*this, currentText_.Get(),
                   "the current value's text: build the row with BuildUpgradeShop") &&
           IsWired(*this, moneyController_.Get(),
                   "a MoneyController in the loaded scenes: build the game manager first") &&
           IsWired(*this, audioManager_.Get(),
                   "an AudioManager in the loaded scenes: build the audio first") &&
           IsWired(*this, offline_.Get(),
                   "an OfflineEarningsManager in the loaded scenes: load the start-up scene "
                   "first");
}

void UIOfflineStepItem::Update() {
    // Without a next step the rows' NextStepPrice would dereference a null entry, so the flag is
    // tested first.
    if (wired_ && hasNextStep_) {
        buyButton_->SetInteractable(moneyController_->UserMoney() >= NextStepPrice());
    }
}

bool UIOfflineStepItem::UpdateVisuals() {
    if (!wired_) {
        return false;
    }
    currentText_->SetText(CurrentValueText());
    const Step step = FindNextStep();
    // In a table of 1, 2 and 3, a value of 2 gives Next and offers 3; 3 gives Last, hides the row
    // and returns true; 5 gives Unknown, is reported, hides the row and returns false.
    hasNextStep_ = step == Step::Next;
    if (hasNextStep_) {
        nextStepText_->SetText(NextStepText());
        priceText_->SetText(MathUtils::PrefixBigNumber(NextStepPrice()));
        return false;
    }
    if (step == Step::Unknown) {
        ReportOffTable();
    }
    GetGameObject().SetActive(false);
    return step == Step::Last;
}

// Only the latest reported text is remembered, so a different value is logged again.
void UIOfflineStepItem::ReportOffTable() {
    std::string value = CurrentValueName();
    if (value == reportedOffTable_) {
        return;
    }
    GetWorld().GetLog().Warning(
            TypeName() + ": " + value +
            " is no step of its table, so the row sells none and stays hidden.");
    reportedOffTable_ = std::move(value);
}

void UIOfflineStepItem::OnBuyButtonClick() {
    if (!wired_ || !hasNextStep_) {
        return;
    }
    // Copied, since the purchase moves the next step on.
    const BigNumber price = NextStepPrice();
    // The button follows the balance once a frame, so a second tap in the same frame, or a tap
    // after something else was paid this frame, still finds it interactable.
    if (moneyController_->UserMoney() < price) {
        buyButton_->SetInteractable(false);
        return;
    }
    ApplyNextStep();
    moneyController_->SpendMoney(price);
    // UpdateVisuals runs first, to choose the sound: it returns true when the step just bought was
    // the table's last.
    audioManager_->PlaySound(UpdateVisuals() ? COMPLETE_SOUND : BUY_SOUND);
}

}  // namespace tankyard
