#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/buildshop/UIBuildItem.h"
#include "vehicles/Vehicle.h"

namespace tankyard {

// The build shop: a row per part of the shown vehicle, in its part order, and the button that
// cycles the quantity every row buys through BuyAmounts(), where 0 means as many stages as the
// cash pays for. The quantity starts at the first amount at every start of the game and is kept
// across vehicle changes.
class UIBuildShop final : public engine::Component {
public:
    // The row's object is named "Part" and the part's id in two digits, "Part03".
    [[nodiscard]] static std::string RowName(int32_t partId);
    // "MAX" for 0, else "+10".
    [[nodiscard]] static std::string BuyAmountText(int32_t amount);

    // Set by the shop's builder before the shop starts.
    void SetBuildItemTemplate(engine::ObjectTemplate itemTemplate) {
        buildItemTemplate_ = std::move(itemTemplate);
    }
    void SetItemsRoot(engine::GameObject* root) { itemsRoot_ = root; }
    void SetChangeAmountButton(engine::Button* button) { changeAmountButton_ = button; }
    void SetBuyAmountText(engine::Text* text) { buyAmountText_ = text; }
    void SetBuyAmounts(std::vector<int32_t> amounts) { buyAmounts_ = std::move(amounts); }
    void SetScroll(engine::ScrollView* scroll) { scroll_ = scroll; }
    void SetToggle(engine::Toggle* toggle) { toggle_ = toggle; }
    // The list's scroll offset for the first rows and its step per row, in pixels.
    void SetCenterOffsets(float offsetY, float multiplierY) {
        centerOffsetY_ = offsetY;
        centerOffsetMultiplierY_ = multiplierY;
    }

    // The tab that shows this shop; the tutorial turns it on.
    [[nodiscard]] engine::Toggle* Toggle() const { return toggle_.Get(); }
    [[nodiscard]] const std::vector<int32_t>& BuyAmounts() const { return buyAmounts_; }
    [[nodiscard]] int32_t CurrentBuyAmount() const;
    [[nodiscard]] const std::vector<UIBuildItem*>& Items() const { return items_; }
    // The buy button of the first row; nullptr before the first vehicle.
    [[nodiscard]] engine::Button* FirstButton() const;
    // True stops the player scrolling the list.
    void SetLockScroll(bool locked);

    // Rebuilds the rows for the vehicle that now stands in the yard.
    void SetVehicle(Vehicle& vehicle);
    // Refreshes every row, after a prestige or a reset of the progress.
    void UpdateItems();
    // The next quantity, on every row.
    void OnChangeAmountButtonClick();
    void UpdateBuyAmountButtonText(int32_t newBuyAmount);
    // Scrolls the list to the last row that can be built, so that it shows second from the top.
    void CenterOnLastBuiltItem();

protected:
    void Start() override;

private:
    [[nodiscard]] bool IsWiredUp() const;

    engine::ObjectTemplate buildItemTemplate_;
    engine::ObjectRef<engine::GameObject> itemsRoot_;
    engine::ObjectRef<engine::Button> changeAmountButton_;
    engine::ObjectRef<engine::Text> buyAmountText_;
    engine::ObjectRef<engine::ScrollView> scroll_;
    engine::ObjectRef<engine::Toggle> toggle_;
    std::vector<int32_t> buyAmounts_;
    float centerOffsetY_ = 178.0f;
    float centerOffsetMultiplierY_ = 106.0f;
    std::size_t buyAmountIndex_ = 0;
    std::vector<UIBuildItem*> items_;
    bool wired_ = false;
};

}  // namespace tankyard
