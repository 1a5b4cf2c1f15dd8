/*
 * Passes a click on its object's button to the shop as a purchase request that carries only the
 * pack's id.
 */
#include "ui/cashshop/UICrystalPackButton.h"

#include "engine/Wiring.h"

namespace tankyard {

void UICrystalPackButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (engine::IsWired(*this, button, "a Button on its object: add it with LabelledButton")) {
        Listen(button->onClick, &UICrystalPackButton::OnClick);
    }
}

void UICrystalPackButton::OnClick() {
    if (shop_) {
        shop_->Buy(packId_);
    }
}

}  // namespace tankyard
