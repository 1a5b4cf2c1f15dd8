/*
 * Runs one row of the upgrade shop, from filling in its texts to selling the next level of its
 * part. Awake finds the shared controllers and settles wired_, and SetItem supplies the part; they
 * may come in either order, and the later of the two fills the row through ShowItem. Update then
 * keeps the buy button in step with the balance and rewrites the production text when the boost
 * factor moves. A tap pays, raises the part's level and refreshes the row.
 */
#include "ui/upgradeshop/UIUpgradeItem.h"

#include <algorithm>
#include <cctype>

#include "design/GameDesign.h"
#include "economy/MoneyController.h"
#include "economy/ProductionBoostController.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"
#include "services/AnalyticsEvents.h"
#include "services/AudioManager.h"
#include "vehicles/VehiclePartModel.h"

namespace tankyard {

namespace {

// True for an empty string too, since all_of holds over no characters.
bool IsBlank(const std::string& text) {
    // Taken as unsigned char because isspace is undefined for negative values, which a plain char
    // can have.
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char character) { return std::isspace(character) != 0; });
}

}  // namespace

Decimal UIUpgradeItem::GetProductionBoost(const ProductionBoostController& boosts) {
    const Decimal combined = boosts.CombinedBoost();
    return combined > Decimal(0) ? combined : Decimal(1);
}

void UIUpgradeItem::Awake() {
    engine::World& world = GetWorld();
    moneyController_ = world.FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    audioManager_ = world.FindObjectOfType<AudioManager>(engine::IncludeInactive::Yes);
    boosts_ = world.FindObjectOfType<ProductionBoostController>(engine::IncludeInactive::Yes);
    // Checked once, here: a widget set later does not bring an inert row to life.
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    Listen(buyButton_->onClick, &UIUpgradeItem::OnBuyButtonClick);
    // The part may have been set before Awake, when SetItem could only store it.
    if (item_) {
        ShowItem();
    }
}

bool UIUpgradeItem::IsWiredUp() const {
    using engine::IsWired;
    // The checks are chained with &&, so the first missing reference ends them.
    const std::string row = ": build the row with BuildUpgradeShop";
    return IsWired(*this, itemIcon_.Get(), "the icon" + row) &&
           IsWired(*this, itemNameText_.Get(), "the name text" + row) &&
           IsWired(*this, currentProductionText_.Get(), "the production text" + row) &&
           IsWired(*this, productionIncreaseText_.Get(), "the increase text" + row) &&
           IsWired(*this, priceText_.Get(), "the price text" + row) &&
           IsWired(*this, upgradeLevel_.Get(), "the level bar" + row) &&
           IsWired(*this, buyButton_.Get(), "the buy button" + row) &&
           IsWired(*this, moneyController_.Get(),
                   "a MoneyController in the loaded scenes: build the game manager first") &&
           IsWired(*this, audioManager_.Get(),
                   "an AudioManager in the loaded scenes: build the audio first") &&
           IsWired(*this, boosts_.Get(),
                   "a ProductionBoostController in the loaded scenes: load the start-up scene "
                   "first");
}

void UIUpgradeItem::SetItem(VehiclePart& part) {
    item_ = &part;
    if (wired_) {
        ShowItem();
    }
}

// Needs both wired_ and item_, which its callers check.
void UIUpgradeItem::ShowItem() {
    VehiclePart& part = *item_;
    upgradeLevel_->SetMaxValue(part.MaxUpgradeLevel());
    itemNameText_->SetText("more cash from " + std::string(NAME_COLOR_OPEN) + part.Name() +
                           std::string(NAME_COLOR_CLOSE));
    itemIcon_->Load(part.VehicleType(), part.Id(), part.Name());
    // Written outright, because UpdateCurrentProduction compares only the boost and would keep the
    // previous part's figure under an unchanged boost.
    SetCurrentProductionText();
    UpdateVisuals();
}

void UIUpgradeItem::OnEnable() {
    if (wired_) {
        // Also picks up a production that changed while the boost stayed the same, which the check
        // in Update does not notice.
        SetCurrentProductionText();
    }
}

void UIUpgradeItem::Update() {
    if (!wired_) {
        return;
    }
    if (!item_) {
        currentProductionText_->SetText("");
        return;
    }
    // With a price of 100, a balance of 100 leaves the button off and 101 turns it on.
    buyButton_->SetInteractable(!IsMaxed() && moneyController_->UserMoney() > item_->UpgradeCost());
    UpdateCurrentProduction();
}

void UIUpgradeItem::UpdateVisuals() {
    if (!wired_ || !item_) {
        return;
    }
    // A maxed part has no next level to show, so the row leaves before the texts. This method only
    // hides; showing the row again is up to the shop.
    if (IsMaxed()) {
        GetGameObject().SetActive(false);
        return;
    }
    upgradeLevel_->SetValue(item_->UpgradeLevel());
    UpdateCurrentProduction();
    UpdateProductionIncrease();
    priceText_->SetText(MathUtils::PrefixBigNumber(item_->UpgradeCost()));
}

void UIUpgradeItem::UpdateCurrentProduction() {
    if (!wired_) {
        return;
    }
    // The factor is above 0, so it differs from the initial 0 and the first call writes the text.
    if (GetProductionBoost(*boosts_) != prevProductionBoost_ ||
        IsBlank(currentProductionText_->GetText())) {
        SetCurrentProductionText();
    }
}

void UIUpgradeItem::UpdateProductionIncrease() {
    if (!wired_ || !item_ || IsMaxed()) {
        return;
    }
    // The current level indexes the bonus of the next one: at level 0 entry 0 is read, and an
    // entry of 0.05 shows as "+5%". The table needs an entry for every level below the part's
    // maximum, where IsMaxed stops the read.
    const auto level = static_cast<std::size_t>(item_->UpgradeLevel());
    productionIncrease_ = VehiclePartModel::UPGRADE_PERCENTAGE()[level] * 100;
    productionIncreaseText_->SetText("+" + productionIncrease_.Format("##0.##") + "%");
}

void UIUpgradeItem::OnBuyButtonClick() {
    if (!wired_ || !item_ || IsMaxed()) {
        return;
    }
    VehiclePart& part = *item_;
    // Copied before the level changes, which moves the price on.
    const BigNumber price = part.UpgradeCost();
    // The button follows the balance once a frame, so a second tap in the same frame, or a tap
    // after something else was paid this frame, still finds it interactable.
    if (!(moneyController_->UserMoney() > price)) {
        // Greyed out now instead of at the next Update.
        buyButton_->SetInteractable(false);
        return;
    }
    // Comes before the level rises, so the event below reports the bonus being bought and not the
    // one after it.
    UpdateProductionIncrease();
    AnalyticsEvents::upgrade_tankName_item_X_X.Raise(VehicleName(), part.Id(), productionIncrease_);
    moneyController_->SpendMoney(price);
    part.SetUpgradeLevel(part.UpgradeLevel() + 1);
    // IsMaxed sees the raised level here: with a maximum of 5, the purchase made at level 4 plays
    // the completion sound.
    audioManager_->PlaySound(IsMaxed() ? COMPLETE_SOUND : BUY_SOUND);
    // The purchase changes the level but not necessarily the boost, so UpdateVisuals alone could
    // leave the old figure standing.
    SetCurrentProductionText();
    UpdateVisuals();
}

// Reads item_ unchecked, so callers test it first. A level beyond the maximum counts as maxed.
bool UIUpgradeItem::IsMaxed() const {
    return item_->UpgradeLevel() >= item_->MaxUpgradeLevel();
}

void UIUpgradeItem::SetCurrentProductionText() {
    if (!item_) {
        currentProductionText_->SetText("");
        return;
    }
    // The stored factor is the one multiplied into the text, so the later comparison is with what
    // is on screen: a production of 200 under a boost of 3 is written from 600.
    prevProductionBoost_ = GetProductionBoost(*boosts_);
    currentProductionText_->SetText(
            "Current production: " +
            MathUtils::PrefixBigNumber(item_->Production() * prevProductionBoost_));
}

std::string UIUpgradeItem::VehicleName() const {
    return std::string(GameDesign::VEHICLES_BY_TYPE().at(item_->VehicleType())->Name());
}

}  // namespace tankyard
