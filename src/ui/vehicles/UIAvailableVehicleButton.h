#pragma once

#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/vehicles/UIVehicleIconedButton.h"

namespace tankyard {

class MoneyController;

// The face of a locked vehicle that can be bought: its icon, its name and a buy button labelled
// with the price. The button takes a tap only while the cash is more than the price (as much
// as the price does not suffice). A purchase reports the unlock, pays the price, opens the
// vehicle for good and then picks it, which switches the yard to it.
//
// The price and the lock are checked again at the tap, so that a second tap in the same frame,
// or one after the vehicle was opened, buys nothing.
class UIAvailableVehicleButton final : public UIVehicleIconedButton {
public:
    // The widgets, set by the entry's builder.
    void SetVehicleName(engine::Text* text) { vehicleName_ = text; }
    void SetButton(engine::Button* button) { button_ = button; }
    void SetVehiclePrice(engine::Text* text) { vehiclePrice_ = text; }

    void SetVehicle(const VehicleGameDesign& vehicle) override;
    void SetInteractable(bool interactable) override;

    // Whether a tap buys the vehicle now: it is still locked, the button takes taps and the
    // cash is more than the price.
    [[nodiscard]] bool CanBuy() const;
    // The purchase; bound to the buy button.
    void OnBuyButtonClick();

protected:
    // Finds the money controller and binds the button; a vehicle set before shows now.
    void Awake() override;
    // The button follows the cash.
    void Update() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    void ShowVehicle();

    engine::ObjectRef<engine::Text> vehicleName_;
    engine::ObjectRef<engine::Button> button_;
    engine::ObjectRef<engine::Text> vehiclePrice_;
    engine::ObjectRef<MoneyController> moneyController_;
    // Whether Awake found every reference; a release build keeps the face inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
