/*
 * Keeps a locked vehicle's buy button in step with the player's cash and carries out the purchase.
 * CanBuy is the single test behind both the button's state and the tap, and it reads the lock, the
 * price and the cash afresh at each call. The vehicle may be set before or after Awake: whichever
 * comes second writes the name and price.
 */
#include "ui/vehicles/UIAvailableVehicleButton.h"

#include <string>

#include "economy/MoneyController.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"
#include "services/AnalyticsEvents.h"
#include "vehicles/VehicleModel.h"

namespace tankyard {

void UIAvailableVehicleButton::Awake() {
    moneyController_ = GetWorld().FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    Listen(button_->onClick, &UIAvailableVehicleButton::OnBuyButtonClick);
    if (Vehicle() != nullptr) {
        ShowVehicle();
    }
}

bool UIAvailableVehicleButton::IsWiredUp() const {
    using engine::IsWired;
    const std::string entry = ": build the entry with VehicleSelectBuilder";
    return IsWired(*this, VehicleIcon(), "the icon" + entry) &&
           IsWired(*this, vehicleName_.Get(), "the name text" + entry) &&
           IsWired(*this, button_.Get(), "the buy button" + entry) &&
           IsWired(*this, vehiclePrice_.Get(), "the price text" + entry) &&
           IsWired(*this, moneyController_.Get(),
                   "a MoneyController in the loaded scenes: build the game manager first");
}

void UIAvailableVehicleButton::SetVehicle(const VehicleGameDesign& vehicle) {
    UIVehicleIconedButton::SetVehicle(vehicle);
    if (wired_) {
        ShowVehicle();
    }
}

void UIAvailableVehicleButton::SetInteractable(bool interactable) {
    UIVehicleIconedButton::SetInteractable(interactable);
    // Checks the button rather than wired_, so a face that lacks another reference still gets its
    // button switched off, CanBuy being false there.
    if (button_) {
        button_->SetInteractable(CanBuy());
    }
}

void UIAvailableVehicleButton::ShowVehicle() {
    vehicleName_->SetText(std::string(Vehicle()->Name()));
    vehiclePrice_->SetText(MathUtils::PrefixBigNumber(Vehicle()->Price()));
    button_->SetInteractable(CanBuy());
}

void UIAvailableVehicleButton::Update() {
    // Runs before the wired_ check, so a loaded icon shows even on an inert face.
    UIVehicleIconedButton::Update();
    if (wired_) {
        button_->SetInteractable(CanBuy());
    }
}

bool UIAvailableVehicleButton::CanBuy() const {
    if (!wired_ || !Interactable() || Vehicle() == nullptr) {
        return false;
    }
    const VehicleModel* model = FindModel();
    // The comparison is strict: at a price of 100, cash of 100 buys nothing and 101 does.
    return model != nullptr && !model->isOpen && Vehicle()->Price() < moneyController_->UserMoney();
}

void UIAvailableVehicleButton::OnBuyButtonClick() {
    if (!CanBuy()) {
        if (button_) {
            button_->SetInteractable(false);
        }
        return;
    }
    const VehicleGameDesign& vehicle = *Vehicle();
    AnalyticsEvents::unlock_vehicle_X.Raise(std::string(vehicle.Name()));
    moneyController_->SpendMoney(vehicle.Price());
    // CanBuy has just found this model, hence no null check. The lock opens before OnClick is
    // raised, because the listening entry picks its face by isOpen.
    FindModel()->isOpen = true;
    OnClick.Raise(vehicle);
}

}  // namespace tankyard
