#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "numbers/BigNumber.h"

namespace tankyard {

class CrystalsController;
class MoneyController;

// One cash offer of the crystal shop: a fixed amount of cash for a price in crystals. The amount
// is read once when the offer starts; an offer whose amount does not read as a positive number,
// or whose price is not positive, is logged and stays disabled. The button follows the crystal
// balance every frame and the tap checks the balance again, so a purchase never overspends.
class UIBuyCash final : public engine::Component {
public:
    // All set by BuildCashShop before the offer starts; the widgets must live as long as it.
    void SetAmount(std::string amount) { amount_ = std::move(amount); }
    void SetCost(int cost) { cost_ = cost; }
    void SetAmountText(engine::Text* text) { amountText_ = text; }
    void SetCostText(engine::Text* text) { costText_ = text; }
    void SetBuyButton(engine::Button* button) { buyButton_ = button; }

    // Whether the offer read as sellable when it started.
    [[nodiscard]] bool IsValid() const { return valid_; }
    [[nodiscard]] const BigNumber& Amount() const { return parsedAmount_; }

    // Raised after each purchase with the cash paid out; the cash animation plays on it.
    engine::Event<const BigNumber&> CashBought;

    void OnBuyButtonClick();

protected:
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    [[nodiscard]] bool ReadOffer();
    [[nodiscard]] bool IsAffordable() const;

    std::string amount_;
    int cost_ = 0;
    engine::ObjectRef<engine::Text> amountText_;
    engine::ObjectRef<engine::Text> costText_;
    engine::ObjectRef<engine::Button> buyButton_;
    engine::ObjectRef<CrystalsController> crystalsController_;
    engine::ObjectRef<MoneyController> moneyController_;
    BigNumber parsedAmount_;
    bool wired_ = false;
    bool valid_ = false;
};

}  // namespace tankyard
