#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "numbers/Decimal.h"
#include "ui/buildshop/UIRepeatFiller.h"
#include "ui/common/UIPartIcon.h"
#include "vehicles/VehiclePart.h"

namespace tankyard {

class AudioManager;
class MoneyController;
class ProductionBoostController;

// One part row of the upgrade shop: the part's icon and name, its production with the boosts in
// force, the bonus and the price of its next upgrade level, and a bar of its levels. A purchase
// pays the price and raises the part one level; at the highest level the row hides itself.
//
// The button needs more cash than the price, not just as much (the build shop's rows take equal
// cash). The price is checked again at the tap, so a tap never buys what the balance does not
// cover, however many taps arrive in one frame.
class UIUpgradeItem final : public engine::Component {
public:
    static constexpr std::string_view BUY_SOUND = "BuyUpgradeSound";
    static constexpr std::string_view COMPLETE_SOUND = "BuyUpgradeCompleteSound";
    // Wraps the part's name in the title.
    static constexpr std::string_view NAME_COLOR_OPEN = "<color=#9EF696>";
    static constexpr std::string_view NAME_COLOR_CLOSE = "</color>";

    // The product of every boost in force, or 1 while none multiplies (a product of 0).
    [[nodiscard]] static Decimal GetProductionBoost(const ProductionBoostController& boosts);

    // The widgets, set by the row's builder.
    void SetItemIcon(UIPartIcon* icon) { itemIcon_ = icon; }
    void SetItemNameText(engine::Text* text) { itemNameText_ = text; }
    void SetCurrentProductionText(engine::Text* text) { currentProductionText_ = text; }
    void SetProductionIncreaseText(engine::Text* text) { productionIncreaseText_ = text; }
    void SetPriceText(engine::Text* text) { priceText_ = text; }
    void SetUpgradeLevel(UIRepeatFiller* bar) { upgradeLevel_ = bar; }
    void SetBuyButton(engine::Button* button) { buyButton_ = button; }

    [[nodiscard]] engine::Button* BuyButton() const { return buyButton_.Get(); }
    [[nodiscard]] VehiclePart* Item() const { return item_.Get(); }
    // The bonus of the next level as shown, 5 for 5 %.
    [[nodiscard]] const Decimal& ProductionIncrease() const { return productionIncrease_; }

    // Binds the row to a part: its name, icon, level bar and every text. A row made under a
    // hidden list shows the part once it first shows.
    void SetItem(VehiclePart& part);
    // Refreshes the level bar and the texts from the part; hides the row at the highest level.
    void UpdateVisuals();
    // The production text, when the boosts in force have changed since it was last written.
    void UpdateCurrentProduction();
    void UpdateProductionIncrease();
    // The purchase; bound to the buy button.
    void OnBuyButtonClick();

protected:
    // Finds the money controller, the boosts and the audio manager and binds the buy button.
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    [[nodiscard]] bool IsMaxed() const;
    void ShowItem();
    void SetCurrentProductionText();
    [[nodiscard]] std::string VehicleName() const;

    engine::ObjectRef<UIPartIcon> itemIcon_;
    engine::ObjectRef<engine::Text> itemNameText_;
    engine::ObjectRef<engine::Text> currentProductionText_;
    engine::ObjectRef<engine::Text> productionIncreaseText_;
    engine::ObjectRef<engine::Text> priceText_;
    engine::ObjectRef<UIRepeatFiller> upgradeLevel_;
    engine::ObjectRef<engine::Button> buyButton_;
    engine::ObjectRef<VehiclePart> item_;
    engine::ObjectRef<AudioManager> audioManager_;
    engine::ObjectRef<MoneyController> moneyController_;
    // Kept, since the production text follows the boosts every frame.
    engine::ObjectRef<ProductionBoostController> boosts_;
    Decimal productionIncrease_;
    // The boost factor of the last production text; 0 before the first.
    Decimal prevProductionBoost_;
    // Whether Awake found every reference; a release build keeps the row inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
