/*
 * Chooses which of a vehicle's three faces is active and forwards the taps of all three as one
 * event. The choice is made again when the vehicle is set, when the entry is enabled and after
 * each tap, reading the model's lock each time. Until Awake has confirmed the faces, a vehicle is
 * merely stored, and a later refresh shows it.
 */
#include "ui/vehicles/UICombinedVehicleButton.h"

#include "engine/Wiring.h"
#include "vehicles/VehicleModel.h"

namespace tankyard {

void UICombinedVehicleButton::Awake() {
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    Listen(open_->OnClick, &UICombinedVehicleButton::OnFaceClick);
    Listen(available_->OnClick, &UICombinedVehicleButton::OnFaceClick);
    Listen(comingSoon_->OnClick, &UICombinedVehicleButton::OnFaceClick);
}

bool UICombinedVehicleButton::IsWiredUp() const {
    using engine::IsWired;
    return IsWired(*this, open_.Get(),
                   "the open face: build the entry with VehicleSelectBuilder") &&
           IsWired(*this, available_.Get(),
                   "the buy face: build the entry with VehicleSelectBuilder") &&
           IsWired(*this, comingSoon_.Get(),
                   "the placeholder face: build the entry with VehicleSelectBuilder");
}

void UICombinedVehicleButton::OnEnable() {
    // An entry can be enabled before it has a vehicle; there is no face to choose then.
    if (Vehicle() != nullptr) {
        UpdateActiveButton();
    }
}

void UICombinedVehicleButton::SetVehicle(const VehicleGameDesign& vehicle) {
    UIVehicleButton::SetVehicle(vehicle);
    UpdateActiveButton();
}

void UICombinedVehicleButton::SetInteractable(bool interactable) {
    UIVehicleButton::SetInteractable(interactable);
    if (!wired_) {
        return;
    }
    open_->SetInteractable(interactable);
    available_->SetInteractable(interactable);
    comingSoon_->SetInteractable(interactable);
}

void UICombinedVehicleButton::UpdateActiveButton() {
    if (!wired_ || Vehicle() == nullptr) {
        return;
    }
    const VehicleModel* model = FindModel();
    if (model == nullptr) {
        open_->GetGameObject().SetActive(false);
        available_->GetGameObject().SetActive(false);
        comingSoon_->SetVehicle(*Vehicle());
        comingSoon_->GetGameObject().SetActive(true);
        return;
    }
    // Setting the same vehicle again is deliberate: it makes the open face rewrite its progress
    // and selection mark, which may have changed since the entry last showed.
    available_->SetVehicle(*Vehicle());
    open_->SetVehicle(*Vehicle());
    comingSoon_->GetGameObject().SetActive(false);
    open_->GetGameObject().SetActive(model->isOpen);
    available_->GetGameObject().SetActive(!model->isOpen);
}

void UICombinedVehicleButton::OnFaceClick(const VehicleGameDesign& vehicle) {
    // Refreshed before the event goes out, since a listener may close the window or start a
    // switch.
    UpdateActiveButton();
    OnClick.Raise(vehicle);
}

}  // namespace tankyard
