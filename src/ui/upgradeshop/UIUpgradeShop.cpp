/*
 * Builds the upgrade shop's list and decides which of its rows show. Start makes the three special
 * rows from their templates, then the part rows if a vehicle is already known; a vehicle set later
 * gets its rows at once. Part rows are matched to the vehicle's parts by index, so they are
 * rebuilt as a whole. A refresh updates the special rows first and sets their visibility second,
 * since the visibility reads what the update found.
 */
#include "ui/upgradeshop/UIUpgradeShop.h"

#include <cstdio>

#include "engine/Wiring.h"
#include "engine/World.h"
#include "vehicles/VehiclePart.h"

namespace tankyard {

namespace {

// A part at stage 0 has nothing to upgrade yet, and one at level 5 of 5 has nothing left.
bool HasUpgradeToSell(const VehiclePart& part) {
    return part.Stage() > 0 && part.UpgradeLevel() < part.MaxUpgradeLevel();
}

}  // namespace

std::string UIUpgradeShop::RowName(int32_t partId) {
    // Exactly enough for the longest id: 4 letters, 11 characters for -2147483648 and the closing
    // null. Two digits are a minimum, so 3 gives "Part03" and 123 gives "Part123".
    char name[16];
    std::snprintf(name, sizeof(name), "Part%02d", static_cast<int>(partId));
    return name;
}

void UIUpgradeShop::Start() {
    if (!IsWiredUp()) {
        return;
    }
    // Each new row goes to the top of the list, so the rows are made from the lowest to the
    // highest: clicker, offline time, offline earnings.
    clickerShopItem_ = MakeSpecialRow<UIClickerShopItem>(clickerShopItemTemplate_, CLICKER_ROW);
    increaseOfflineTimeItem_ = MakeSpecialRow<UIIncreaseOfflineTimeItem>(
            increaseOfflineTimeItemTemplate_, OFFLINE_TIME_ROW);
    increaseOfflineEarningsItem_ = MakeSpecialRow<UIIncreaseOfflineEarningsItem>(
            increaseOfflineEarningsItemTemplate_, OFFLINE_EARNINGS_ROW);
    started_ = true;
    // Has to precede the next call, which asks the rows whether they have a step to sell.
    UpdateSpecialRows();
    // Applies the stored choice, which may have been made before there were rows to hide.
    ShowSpecialButtons(showSpecialButtons_);
    // A vehicle set before Start was only remembered, so its rows are made now.
    if (Vehicle* vehicle = vehicle_.Get()) {
        BuildPartRows(*vehicle);
    }
}

bool UIUpgradeShop::IsWiredUp() const {
    using engine::IsWired;
    // Turns an empty template into nullptr, so that templates pass through the same check as the
    // object references.
    const auto held = [](const engine::ObjectTemplate& rowTemplate) {
        return rowTemplate.IsEmpty() ? nullptr : &rowTemplate;
    };
    constexpr std::string_view FIX = ": build the shop with BuildUpgradeShop";
    return IsWired(*this, shopItemsRoot_.Get(), "the rows' parent" + std::string(FIX)) &&
           IsWired(*this, held(upgradeItemTemplate_), "the part row template" + std::string(FIX)) &&
           IsWired(*this, held(clickerShopItemTemplate_),
                   "the clicker row template" + std::string(FIX)) &&
           IsWired(*this, held(increaseOfflineTimeItemTemplate_),
                   "the offline time row template" + std::string(FIX)) &&
           IsWired(*this, held(increaseOfflineEarningsItemTemplate_),
                   "the offline earnings row template" + std::string(FIX)) &&
           IsWired(*this, scroll_.Get(), "the list" + std::string(FIX));
}

template <typename Row>
Row* UIUpgradeShop::MakeSpecialRow(const engine::ObjectTemplate& rowTemplate,
                                   std::string_view name) {
    auto* row = GetWorld().Instantiate<Row>(rowTemplate, shopItemsRoot_.Get());
    if (!engine::IsWired(*this, row, "the row component on the root of its template")) {
        // The caller stores the nullptr, and the later refreshes skip that row.
        return nullptr;
    }
    row->GetGameObject().SetName(std::string(name));
    row->GetGameObject().SetAsFirstSibling();
    return row;
}

void UIUpgradeShop::OnEnable() {
    // Before Start there are no rows, and Start does its own first refresh.
    if (started_) {
        UpdateItems();
    }
}

engine::Button* UIUpgradeShop::FirstButton() const {
    return items_.empty() ? nullptr : items_.front()->BuyButton();
}

void UIUpgradeShop::SetLockScroll(bool locked) {
    if (scroll_) {
        scroll_->SetVertical(!locked);
    }
}

void UIUpgradeShop::SetVehicle(Vehicle& vehicle) {
    vehicle_ = &vehicle;
    if (started_) {
        BuildPartRows(vehicle);
    }
}

void UIUpgradeShop::BuildPartRows(Vehicle& vehicle) {
    // The old rows go first, so that items_ starts empty and index 0 is the new vehicle's first
    // part.
    DestroyPartRows();
    for (VehiclePart* part : vehicle.Parts()) {
        auto* item =
                GetWorld().Instantiate<UIUpgradeItem>(upgradeItemTemplate_, shopItemsRoot_.Get());
        if (!engine::IsWired(*this, item, "a UIUpgradeItem on the part row template's root")) {
            return;
        }
        item->GetGameObject().SetName(RowName(part->Id()));
        item->SetItem(*part);
        // Set after SetItem, which can hide a maxed row but does not hide one whose part is still
        // unbuilt.
        item->GetGameObject().SetActive(HasUpgradeToSell(*part));
        items_.push_back(item);
    }
    // The part rows were added under the same parent, so the special rows are put back above them.
    MoveSpecialRowsToTop();
}

void UIUpgradeShop::DestroyPartRows() {
    for (auto row = items_.rbegin(); row != items_.rend(); ++row) {
        // Hidden at once, so that the list never lays out the old rows beside the new ones.
        (*row)->GetGameObject().SetActive(false);
        GetWorld().Destroy((*row)->GetGameObject());
    }
    // The vector holds plain pointers, which must not outlive the rows they point to.
    items_.clear();
}

// The last row moved ends on top, so this order gives earnings, time, clicker from the top, the
// same as in Start.
void UIUpgradeShop::MoveSpecialRowsToTop() {
    if (clickerShopItem_) {
        clickerShopItem_->GetGameObject().SetAsFirstSibling();
    }
    if (increaseOfflineTimeItem_) {
        increaseOfflineTimeItem_->GetGameObject().SetAsFirstSibling();
    }
    if (increaseOfflineEarningsItem_) {
        increaseOfflineEarningsItem_->GetGameObject().SetAsFirstSibling();
    }
}

void UIUpgradeShop::UpdateVehiclePartShopItemsVisibility() {
    const Vehicle* vehicle = vehicle_.Get();
    if (vehicle == nullptr) {
        return;
    }
    const auto parts = vehicle->Parts();
    // Bounded by both sizes, since items_ is shorter than the part list if building the rows
    // stopped early.
    for (std::size_t index = 0; index < parts.size() && index < items_.size(); ++index) {
        // Activated before the refresh because UpdateVisuals never shows a row: after a reset from
        // level 5 to 0, this call is what brings it back.
        items_[index]->GetGameObject().SetActive(HasUpgradeToSell(*parts[index]));
        items_[index]->UpdateVisuals();
    }
}

void UIUpgradeShop::UpdateItems() {
    if (!started_) {
        return;
    }
    UpdateVehiclePartShopItemsVisibility();
    // Keeps ahead of ShowSpecialRows, which would otherwise judge the rows by their previous
    // refresh.
    UpdateSpecialRows();
    ShowSpecialRows();
}

void UIUpgradeShop::UpdateSpecialRows() {
    if (clickerShopItem_) {
        clickerShopItem_->UpdateVisuals();
    }
    if (increaseOfflineTimeItem_) {
        increaseOfflineTimeItem_->UpdateVisuals();
    }
    if (increaseOfflineEarningsItem_) {
        increaseOfflineEarningsItem_->UpdateVisuals();
    }
}

void UIUpgradeShop::ShowSpecialButtons(bool show) {
    // Stored even when no row exists yet; Start applies it later.
    showSpecialButtons_ = show;
    ShowSpecialRows();
}

// Each row knows from its last refresh whether it has a step to sell; a row without one stays
// hidden, so that no tap pays for a step that is not there.
void UIUpgradeShop::ShowSpecialRows() {
    if (UIClickerShopItem* clicker = clickerShopItem_.Get()) {
        // The clicker reports the opposite of the other two: true means that nothing is left to
        // buy.
        clicker->GetGameObject().SetActive(showSpecialButtons_ && !clicker->LastClickerBought());
    }
    if (UIIncreaseOfflineTimeItem* time = increaseOfflineTimeItem_.Get()) {
        time->GetGameObject().SetActive(showSpecialButtons_ && time->HasNextStep());
    }
    if (UIIncreaseOfflineEarningsItem* earnings = increaseOfflineEarningsItem_.Get()) {
        earnings->GetGameObject().SetActive(showSpecialButtons_ && earnings->HasNextStep());
    }
}

}  // namespace tankyard
