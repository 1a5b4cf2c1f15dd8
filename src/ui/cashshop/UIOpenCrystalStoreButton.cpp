/*
 * Finds the crystal store when the button starts and, on a click, hides the notice before opening
 * the store's window.
 */
#include "ui/cashshop/UIOpenCrystalStoreButton.h"

#include "engine/Wiring.h"
#include "engine/World.h"
#include "engine/ui/Button.h"

namespace tankyard {

void UIOpenCrystalStoreButton::Start() {
    store_ = GetWorld().FindObjectOfType<UICrystalStore>(engine::IncludeInactive::Yes);
    auto* button = GetComponent<engine::Button>();
    if (engine::IsWired(*this, button, "a Button on its object: add it with LabelledButton") &&
        engine::IsWired(*this, store_.Get(),
                        "a UICrystalStore in the loaded scenes: build the crystal shop with "
                        "BuildCashShop")) {
        Listen(button->onClick, &UIOpenCrystalStoreButton::OnClick);
    }
}

void UIOpenCrystalStoreButton::OnClick() {
    if (notice_) {
        notice_->SetActive(false);
    }
    // The store needs no check here, because Start binds the click only once it has found both the
    // button and the store.
    store_->OpenWindow();
}

}  // namespace tankyard
