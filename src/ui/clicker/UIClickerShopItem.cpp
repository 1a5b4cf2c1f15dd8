/*
 * Sells the clicker's upgrades one table row at a time. UpdateVisuals is the centre: it reads the
 * production from the MoneyController, looks up the next row of the table and sets the texts and
 * buttons from it. Buying and the video's reward both raise the production first and then call
 * UpdateVisuals, which moves nextClickerData_ on to the following step. Between those calls,
 * Update only keeps the buy button in line with the balance.
 */
#include "ui/clicker/UIClickerShopItem.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "economy/MoneyController.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "numbers/BigNumber.h"
#include "numbers/MathUtils.h"
#include "services/AnalyticsEvents.h"
#include "services/AudioManager.h"

namespace tankyard {

namespace {

// The first row of the table whose production exceeds the given one; nullptr when none does.
const GameDesign::ClickerLevel* FindNextStep(const BigNumber& production) {
    const std::vector<GameDesign::ClickerLevel>& table = GameDesign::CLICKER();
    // The comparison is strict, so a step already reached is passed over: with rows of 100, 200
    // and 400, a production of 200 finds the 400 row. The result points into the table itself,
    // which NextStepNumber relies on.
    const auto next = std::find_if(table.begin(), table.end(), [&](const auto& level) {
        return BigNumber(level.clickerProduction) > production;
    });
    return next != table.end() ? &*next : nullptr;
}

}  // namespace

void UIClickerShopItem::Awake() {
    moneyController_ = GetWorld().FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    audioManager_ = GetWorld().FindObjectOfType<AudioManager>(engine::IncludeInactive::Yes);
    wired_ = IsWiredUp();
    if (wired_) {
        Listen(buyButton_->onClick, &UIClickerShopItem::OnBuyButtonClick);
    }
}

void UIClickerShopItem::Start() {
    UpdateVisuals();
}

bool UIClickerShopItem::IsWiredUp() const {
    using engine::IsWired;
    return IsWired(*this, increaseText_.Get(),
                   "the increase text: make the row from ClickerShopItemTemplate") &&
           IsWired(*this, priceText_.Get(),
                   "the price text: make the row from ClickerShopItemTemplate") &&
           IsWired(*this, currentProductionText_.Get(),
                   "the current production text: make the row from ClickerShopItemTemplate") &&
           IsWired(*this, buyButton_.Get(),
                   "the buy button: make the row from ClickerShopItemTemplate") &&
           IsWired(*this, adButton_.Get(),
                   "the ad button: make the row from ClickerShopItemTemplate") &&
           IsWired(*this, moneyController_.Get(),
                   "a MoneyController in the loaded scenes: build the game manager with "
                   "BuildGameManager") &&
           IsWired(*this, audioManager_.Get(),
                   "an AudioManager in the loaded scenes: build the audio with BuildAudio");
}

void UIClickerShopItem::Update() {
    // A balance equal to the price is enough: at a price of 1000, 999 leaves the button off and
    // 1000 turns it on. A video step's price of 0 may turn it on too, but the button is hidden
    // then.
    if (wired_ && !lastClickerBought_ && nextClickerData_ != nullptr) {
        buyButton_->SetInteractable(BigNumber(nextClickerData_->price) <=
                                    moneyController_->UserMoney());
    }
}

BigInteger UIClickerShopItem::NextClickerPrice() const {
    // A 0 can mean a video step or no step at all; LastClickerBought tells the two apart.
    return nextClickerData_ != nullptr ? nextClickerData_->price : BigInteger(0);
}

BigInteger UIClickerShopItem::NextClickerProduction() const {
    return nextClickerData_ != nullptr ? nextClickerData_->clickerProduction : BigInteger(0);
}

void UIClickerShopItem::UpdateVisuals() {
    if (!wired_) {
        return;
    }
    const BigNumber& production = moneyController_->ClickerProduction();
    lastClickerBought_ = production >= BigNumber(GameDesign::CLICKER().back().clickerProduction);
    buyButton_->SetInteractable(!lastClickerBought_);
    adButton_->SetInteractable(!lastClickerBought_);
    // The row is shown before the search, so one hidden earlier comes back if the production is
    // below the last step again; OnLastClickerBought hides it when no step is left.
    GetGameObject().SetActive(true);
    currentProductionText_->SetText("Current production " +
                                    moneyController_->ClickerProductionFormattedText());
    nextClickerData_ = FindNextStep(production);
    if (nextClickerData_ == nullptr) {
        OnLastClickerBought();
        return;
    }
    ShowNextStep();
}

void UIClickerShopItem::ShowNextStep() {
    const BigNumber& production = moneyController_->ClickerProduction();
    // The gain relative to the current production: from 100 to 200 it is (200 - 100) / 100 * 100,
    // shown as "+100%". The current production is the divisor, so it must not be zero.
    const BigNumber increase =
            (BigNumber(nextClickerData_->clickerProduction) - production) / production * 100;
    // Appended piece by piece: GCC 12 at -O3 takes "+" + std::string&& for overlapping copies.
    std::string text = "+";
    text += increase.ToString();
    text += '%';
    increaseText_->SetText(std::move(text));
    adButton_->GetGameObject().SetActive(IsVideoStep());
    buyButton_->GetGameObject().SetActive(!IsVideoStep());
    priceText_->SetText(MathUtils::PrefixBigNumber(nextClickerData_->price));
}

void UIClickerShopItem::OnBuyButtonClick() {
    // The null test has to come before IsVideoStep, which reads the step. Without the video test,
    // a price of 0 would pass the balance check below and grant the step without its video.
    if (!wired_ || nextClickerData_ == nullptr || IsVideoStep()) {
        return;
    }
    // The button follows the balance once a frame, so a second tap in the same frame, or a tap
    // after something else was paid this frame, still finds it interactable.
    const BigNumber price(nextClickerData_->price);
    if (price > moneyController_->UserMoney()) {
        return;
    }
    // Taken before UpdateVisuals moves nextClickerData_ on, so the event carries the step just
    // bought and not the one after it.
    const int stepNumber = NextStepNumber();
    moneyController_->SpendMoney(price);
    moneyController_->SetClickerProduction(nextClickerData_->clickerProduction);
    AnalyticsEvents::upgrade_clicker_X.Raise(stepNumber);
    UpdateVisuals();
    // UpdateVisuals has already looked up the following step, so a null here means that this
    // purchase was the last one.
    audioManager_->PlaySound(nextClickerData_ != nullptr ? "BuyUpgradeSound"
                                                         : "BuyUpgradeCompleteSound");
}

void UIClickerShopItem::OnAdVideoSuccess() {
    // A reward reported twice must not grant the cash step that follows the video step.
    if (!wired_ || nextClickerData_ == nullptr || !IsVideoStep()) {
        return;
    }
    AnalyticsEvents::ad_watched_clickerUpgrade.Raise();
    // Nothing is spent here. The production must be raised before UpdateVisuals, which searches
    // from it and would otherwise find the same video step again.
    moneyController_->SetClickerProduction(nextClickerData_->clickerProduction);
    UpdateVisuals();
}

void UIClickerShopItem::OnLastClickerBought() {
    GetGameObject().SetActive(false);
    buyButton_->SetInteractable(false);
    adButton_->SetInteractable(false);
}

bool UIClickerShopItem::IsVideoStep() const {
    // A price of 0 is what marks a video step. The step must not be null, so callers test that
    // first.
    return nextClickerData_->price == 0;
}

int UIClickerShopItem::NextStepNumber() const {
    // The distance from the table's start gives the index, so the third row, at index 2, is step
    // 3. This holds only while nextClickerData_ points into that same table and is not null.
    return static_cast<int>(nextClickerData_ - GameDesign::CLICKER().data()) + 1;
}

}  // namespace tankyard
