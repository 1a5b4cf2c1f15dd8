/*
 * Shows an unlocked vehicle's name, build progress and selection mark, and turns a tap into a
 * pick. The texts are a snapshot: ShowVehicle computes them when the vehicle is set or at Awake,
 * and they stay as they are until the vehicle is set again. The progress goes from the model's
 * parts through their mean to a percent text.
 */
#include "ui/vehicles/UIOpenVehicleButton.h"

#include <algorithm>
#include <cmath>

#include "engine/Wiring.h"
#include "engine/World.h"
#include "vehicles/ProgressController.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleModel.h"

namespace tankyard {

std::string UIOpenVehicleButton::FormatProgressText(float progress) {
    // NaN is caught first because clamp would pass it through, and converting it to int is
    // undefined. Rounding down means 0.999 reads "99%", so "100%" stands for a finished vehicle;
    // 1.7 is clamped to 1 and reads "100%".
    const float known = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    // The hub shows the yard's progress the same way, so both read alike.
    return std::to_string(static_cast<int>(std::floor(known * 100.0f))) + "%";
}

void UIOpenVehicleButton::Awake() {
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    Listen(button_->onClick, &UIOpenVehicleButton::OnButtonClick);
    // SetInteractable may have been called before Awake, so the stored state is applied to the
    // button here.
    button_->SetInteractable(Interactable());
    if (Vehicle() != nullptr) {
        ShowVehicle();
    }
}

bool UIOpenVehicleButton::IsWiredUp() const {
    using engine::IsWired;
    const std::string entry = ": build the entry with VehicleSelectBuilder";
    return IsWired(*this, VehicleIcon(), "the icon" + entry) &&
           IsWired(*this, buildProgress_.Get(), "the progress text" + entry) &&
           IsWired(*this, vehicleName_.Get(), "the name text" + entry) &&
           IsWired(*this, button_.Get(), "the button" + entry) &&
           IsWired(*this, selectedLabel_.Get(), "the selection mark" + entry);
}

void UIOpenVehicleButton::SetVehicle(const VehicleGameDesign& vehicle) {
    UIVehicleIconedButton::SetVehicle(vehicle);
    if (wired_) {
        ShowVehicle();
    }
}

void UIOpenVehicleButton::SetInteractable(bool interactable) {
    UIVehicleIconedButton::SetInteractable(interactable);
    if (button_) {
        button_->SetInteractable(interactable);
    }
}

void UIOpenVehicleButton::ShowVehicle() {
    vehicleName_->SetText(std::string(Vehicle()->Name()));
    selectedLabel_->SetActive(IsSelectedVehicle());
    buildProgress_->SetText(FormatProgressText(CalculateVehicleProgress()));
}

bool UIOpenVehicleButton::IsSelectedVehicle() const {
    // The type needs its namespace here, because the member function Vehicle() hides the name.
    const tankyard::Vehicle* shown = ProgressController::Vehicle(GetWorld());
    return shown != nullptr && Vehicle() != nullptr &&
           shown->VehicleType() == Vehicle()->VehicleType();
}

float UIOpenVehicleButton::CalculateVehicleProgress() const {
    const VehicleModel* model = FindModel();
    // An empty list would otherwise divide by zero below.
    if (model == nullptr || model->parts().empty()) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (const VehiclePartModel& part : model->parts()) {
        sum += part.Progress();
    }
    // Every part weighs the same: parts at 1, 0.5 and 0 give 0.5, shown as "50%".
    return sum / static_cast<float>(model->parts().size());
}

void UIOpenVehicleButton::OnButtonClick() {
    if (Interactable() && Vehicle() != nullptr) {
        OnClick.Raise(*Vehicle());
    }
}

}  // namespace tankyard
