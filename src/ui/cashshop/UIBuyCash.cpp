/*
 * Sells one fixed amount of cash for crystals. Start finds the two controllers, checks the wiring,
 * reads the offer and only then listens to the button, so an offer with a part missing never
 * reacts to a tap. Afterwards valid_ and the current crystal balance together decide whether the
 * button is enabled and whether a tap buys.
 */
#include "ui/cashshop/UIBuyCash.h"

#include <exception>

#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"
#include "services/AnalyticsEvents.h"

namespace tankyard {

void UIBuyCash::Start() {
    crystalsController_ =
            GetWorld().FindObjectOfType<CrystalsController>(engine::IncludeInactive::Yes);
    moneyController_ = GetWorld().FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    valid_ = ReadOffer();
    // The price is shown even for a refused offer; its amount is replaced by a dash, since
    // parsedAmount_ may hold nothing usable.
    costText_->SetText(std::to_string(cost_));
    amountText_->SetText(valid_ ? MathUtils::PrefixBigNumber(parsedAmount_) : "-");
    buyButton_->SetInteractable(IsAffordable());
    Listen(buyButton_->onClick, &UIBuyCash::OnBuyButtonClick);
}

bool UIBuyCash::IsWiredUp() const {
    using engine::IsWired;
    return IsWired(*this, amountText_.Get(), "the amount text: build it with BuildCashShop") &&
           IsWired(*this, costText_.Get(), "the cost text: build it with BuildCashShop") &&
           IsWired(*this, buyButton_.Get(), "the buy button: build it with BuildCashShop") &&
           IsWired(*this, crystalsController_.Get(),
                   "a CrystalsController: build the game manager with BuildGameManager") &&
           IsWired(*this, moneyController_.Get(),
                   "a MoneyController: build the game manager with BuildGameManager");
}

// A scene's offer table is data a person typed: a bad row turns off that offer, not the shop.
bool UIBuyCash::ReadOffer() {
    const std::string offer = "UIBuyCash :: The offer of \"" + amount_ + "\" cash for " +
                              std::to_string(cost_) + " crystals ";
    try {
        parsedAmount_ = BigNumber(amount_);
    } catch (const std::exception& error) {
        GetWorld().GetLog().Error(offer + "is disabled: the amount is unreadable (" +
                                  error.what() + ")");
        return false;
    }
    // Readable text can still be unsellable, such as an amount of "0". A price of 0 or less must
    // be refused too, as any balance of 0 or more would cover it.
    if (parsedAmount_ <= 0 || cost_ <= 0) {
        GetWorld().GetLog().Error(offer + "is disabled: amount and price must be above 0");
        return false;
    }
    return true;
}

bool UIBuyCash::IsAffordable() const {
    // A balance equal to the price is enough: 5 crystals buy an offer that costs 5.
    return valid_ && crystalsController_->Crystals() >= cost_;
}

void UIBuyCash::Update() {
    if (wired_) {
        buyButton_->SetInteractable(IsAffordable());
    }
}

void UIBuyCash::OnBuyButtonClick() {
    // Checked again because the balance may have changed since Update last set the button.
    if (!wired_ || !IsAffordable()) {
        return;
    }
    AnalyticsEvents::buy_cash_X.Raise(parsedAmount_);
    crystalsController_->SpendCrystals(cost_);
    moneyController_->AddMoney(parsedAmount_);
    // Raised last, once the crystals have been spent and the money added.
    CashBought.Raise(parsedAmount_);
}

}  // namespace tankyard
