/*
 * Fills the shop's list with one row per vehicle part and hands the chosen quantity to the rows.
 * Start checks the wiring, binds the amount button and builds rows for a vehicle already in the
 * world; SetVehicle does nothing before that and replaces all rows afterwards. buyAmountIndex_
 * outlives the rows, so new ones take over the current quantity.
 */
#include "ui/buildshop/UIBuildShop.h"

#include <cstdio>

#include "engine/Wiring.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace tankyard {

// The longest int32_t, "-2147483648", takes 11 characters, so with "Part" and the terminator 16
// bytes are just enough. Two digits are a minimum: 123 gives "Part123".
std::string UIBuildShop::RowName(int32_t partId) {
    char name[16];
    std::snprintf(name, sizeof(name), "Part%02d", static_cast<int>(partId));
    return name;
}

std::string UIBuildShop::BuyAmountText(int32_t amount) {
    return amount == 0 ? "MAX" : "+" + std::to_string(amount);
}

void UIBuildShop::Start() {
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    Listen(changeAmountButton_->onClick, &UIBuildShop::OnChangeAmountButtonClick);
    UpdateBuyAmountButtonText(CurrentBuyAmount());
    if (Vehicle* vehicle = GetWorld().FindObjectOfType<Vehicle>()) {
        SetVehicle(*vehicle);
    }
}

bool UIBuildShop::IsWiredUp() const {
    using engine::IsWired;
    // An empty template or amount list is passed as nullptr to count as missing. The button is
    // thus bound only when there are amounts, which the modulo in OnChangeAmountButtonClick needs.
    return IsWired(*this, buildItemTemplate_.IsEmpty() ? nullptr : &buildItemTemplate_,
                   "the row template: build the shop with BuildShopBuilder") &&
           IsWired(*this, itemsRoot_.Get(), "the rows' parent: build the shop with BuildShopBuilder") &&
           IsWired(*this, changeAmountButton_.Get(),
                   "the amount button: build the shop with BuildShopBuilder") &&
           IsWired(*this, buyAmountText_.Get(),
                   "the amount text: build the shop with BuildShopBuilder") &&
           IsWired(*this, scroll_.Get(), "the list: build the shop with BuildShopBuilder") &&
           IsWired(*this, buyAmounts_.empty() ? nullptr : &buyAmounts_,
                   "the buy amounts: build the shop with BuildShopBuilder");
}

int32_t UIBuildShop::CurrentBuyAmount() const {
    return buyAmounts_.empty() ? 1 : buyAmounts_[buyAmountIndex_];
}

engine::Button* UIBuildShop::FirstButton() const {
    return items_.empty() ? nullptr : items_.front()->BuyButton();
}

void UIBuildShop::SetLockScroll(bool locked) {
    if (scroll_) {
        scroll_->SetVertical(!locked);
    }
}

void UIBuildShop::SetVehicle(Vehicle& vehicle) {
    if (!wired_) {
        return;
    }
    for (UIBuildItem* item : items_) {
        // Hidden at once, so that the list never lays out the old rows beside the new ones.
        item->GetGameObject().SetActive(false);
        GetWorld().Destroy(item->GetGameObject());
    }
    // These are plain pointers, so they are dropped in the same call that destroys their rows.
    items_.clear();
    const int32_t amount = CurrentBuyAmount();
    for (VehiclePart* part : vehicle.Parts()) {
        auto* item = GetWorld().Instantiate<UIBuildItem>(buildItemTemplate_, itemsRoot_.Get());
        if (!engine::IsWired(*this, item, "a UIBuildItem on the row template's root")) {
            return;
        }
        item->GetGameObject().SetName(RowName(part->Id()));
        // The part goes first: SetBuyAmount can price the amount only once a part is bound, and
        // SetItem also sets the requirements flag that the centering below reads.
        item->SetItem(*part);
        item->SetBuyAmount(amount);
        items_.push_back(item);
    }
    CenterOnLastBuiltItem();
}

void UIBuildShop::UpdateItems() {
    for (UIBuildItem* item : items_) {
        item->UpdateItem();
    }
}

void UIBuildShop::OnChangeAmountButtonClick() {
    // Wraps after the last entry: with four amounts, index 3 goes back to 0.
    buyAmountIndex_ = (buyAmountIndex_ + 1) % buyAmounts_.size();
    const int32_t amount = CurrentBuyAmount();
    UpdateBuyAmountButtonText(amount);
    for (UIBuildItem* item : items_) {
        item->SetBuyAmount(amount);
    }
}

void UIBuildShop::UpdateBuyAmountButtonText(int32_t newBuyAmount) {
    if (buyAmountText_) {
        buyAmountText_->SetText(BuyAmountText(newBuyAmount));
    }
}

void UIBuildShop::CenterOnLastBuiltItem() {
    if (items_.empty() || !scroll_) {
        return;
    }
    int last = -1;
    for (std::size_t index = 0; index < items_.size(); ++index) {
        if (items_[index]->ItemRequirementsMet()) {
            last = static_cast<int>(index);
        }
    }
    // One row less than the last open one, so that a row stays visible above it. With the default
    // offsets, row 4 gives 3 steps and 178 + 106 * 3 = 496; rows 0 and 1 both give 178.
    const int steps = last > 0 ? last - 1 : last;
    scroll_->SetVerticalOffset(centerOffsetY_ + centerOffsetMultiplierY_ * static_cast<float>(steps));
}

}  // namespace tankyard
