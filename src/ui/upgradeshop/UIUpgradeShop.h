#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "ui/clicker/UIClickerShopItem.h"
#include "ui/upgradeshop/UIIncreaseOfflineEarningsItem.h"
#include "ui/upgradeshop/UIIncreaseOfflineTimeItem.h"
#include "ui/upgradeshop/UIUpgradeItem.h"
#include "vehicles/Vehicle.h"

namespace tankyard {

// The upgrade shop, the shop panel's second page. From the top its list holds three special
// rows, the offline earnings, the offline time and the clicker, each shown only while it has a
// step to sell and the tutorial has not hidden them; then a row per part of the shown vehicle,
// in its part order, shown while the part has a built stage and an upgrade level to buy.
//
// The special rows are made when the shop first shows; the part rows when a vehicle is set, or
// when the shop first shows after one was. Every refresh looks at the current state afresh, so a
// reset of the progress or a prestige followed by UpdateItems shows again the rows it reopened.
class UIUpgradeShop final : public engine::Component {
public:
    // The names of the special rows below the list's content.
    static constexpr std::string_view OFFLINE_EARNINGS_ROW = "OfflineEarnings";
    static constexpr std::string_view OFFLINE_TIME_ROW = "OfflineTime";
    static constexpr std::string_view CLICKER_ROW = "Clicker";

    // A part row is named "Part" and the part's id in two digits, "Part03".
    [[nodiscard]] static std::string RowName(int32_t partId);

    // Set by the shop's builder before the shop starts.
    void SetShopItemsRoot(engine::GameObject* root) { shopItemsRoot_ = root; }
    void SetUpgradeItemTemplate(engine::ObjectTemplate rowTemplate) {
        upgradeItemTemplate_ = std::move(rowTemplate);
    }
    void SetClickerShopItemTemplate(engine::ObjectTemplate rowTemplate) {
        clickerShopItemTemplate_ = std::move(rowTemplate);
    }
    void SetIncreaseOfflineTimeItemTemplate(engine::ObjectTemplate rowTemplate) {
        increaseOfflineTimeItemTemplate_ = std::move(rowTemplate);
    }
    void SetIncreaseOfflineEarningsItemTemplate(engine::ObjectTemplate rowTemplate) {
        increaseOfflineEarningsItemTemplate_ = std::move(rowTemplate);
    }
    void SetScroll(engine::ScrollView* scroll) { scroll_ = scroll; }
    void SetToggle(engine::Toggle* toggle) { toggle_ = toggle; }

    // The tab that shows this shop; the tutorial turns it on.
    [[nodiscard]] engine::Toggle* Toggle() const { return toggle_.Get(); }
    // One per part of the vehicle, in its part order, shown or not.
    [[nodiscard]] const std::vector<UIUpgradeItem*>& Items() const { return items_; }
    // The special rows; nullptr until the shop has first shown.
    [[nodiscard]] UIClickerShopItem* ClickerShopItem() const { return clickerShopItem_.Get(); }
    [[nodiscard]] UIIncreaseOfflineTimeItem* IncreaseOfflineTimeItem() const {
        return increaseOfflineTimeItem_.Get();
    }
    [[nodiscard]] UIIncreaseOfflineEarningsItem* IncreaseOfflineEarningsItem() const {
        return increaseOfflineEarningsItem_.Get();
    }
    [[nodiscard]] bool SpecialButtonsShown() const { return showSpecialButtons_; }
    // The buy button of the row of the vehicle's first part, shown or not; nullptr while there
    // is none.
    [[nodiscard]] engine::Button* FirstButton() const;
    // True stops the player scrolling the list.
    void SetLockScroll(bool locked);

    // Rebuilds the part rows for the vehicle that now stands in the yard.
    void SetVehicle(Vehicle& vehicle);
    // Refreshes the visibility and the texts of every row: after a prestige, a reset of the
    // progress, or anything else that changed what the rows sell behind their back.
    void UpdateItems();
    // Shows or hides the three special rows and keeps the choice for every later refresh. A
    // special row without a step to sell stays hidden either way.
    void ShowSpecialButtons(bool show);
    // Shows each part row exactly while its part has a built stage and a level to buy, and
    // refreshes it. Does nothing before the first vehicle.
    void UpdateVehiclePartShopItemsVisibility();

protected:
    // Makes the special rows, and the part rows of a vehicle set before.
    void Start() override;
    // Refreshes every row, since what they sell may have changed while the shop was hidden.
    void OnEnable() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    template <typename Row>
    Row* MakeSpecialRow(const engine::ObjectTemplate& rowTemplate, std::string_view name);
    void BuildPartRows(Vehicle& vehicle);
    void DestroyPartRows();
    void MoveSpecialRowsToTop();
    void UpdateSpecialRows();
    void ShowSpecialRows();

    engine::ObjectRef<engine::GameObject> shopItemsRoot_;
    engine::ObjectTemplate upgradeItemTemplate_;
    engine::ObjectTemplate clickerShopItemTemplate_;
    engine::ObjectTemplate increaseOfflineTimeItemTemplate_;
    engine::ObjectTemplate increaseOfflineEarningsItemTemplate_;
    engine::ObjectRef<engine::ScrollView> scroll_;
    engine::ObjectRef<engine::Toggle> toggle_;
    engine::ObjectRef<Vehicle> vehicle_;
    std::vector<UIUpgradeItem*> items_;
    engine::ObjectRef<UIClickerShopItem> clickerShopItem_;
    engine::ObjectRef<UIIncreaseOfflineTimeItem> increaseOfflineTimeItem_;
    engine::ObjectRef<UIIncreaseOfflineEarningsItem> increaseOfflineEarningsItem_;
    bool showSpecialButtons_ = true;
    // Whether Start found every reference and made the special rows.
    bool started_ = false;
};

}  // namespace tankyard
