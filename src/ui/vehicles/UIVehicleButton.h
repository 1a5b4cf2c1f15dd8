#pragma once

#include "design/VehicleGameDesign.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace tankyard {

class VehicleModel;

// The base of every button of the vehicle selection: it stands for one vehicle of the design
// data, set after the button is made, and tells of the player's tap with OnClick.
//
// A button can be told to take no taps, which the window does while a switch of vehicles is
// under way, so that nothing is bought or picked twice meanwhile.
class UIVehicleButton : public engine::Component {
public:
    // The vehicle of the button, raised when the player taps it.
    engine::Event<const VehicleGameDesign&> OnClick;

    // nullptr until set. The design data lives as long as the program.
    [[nodiscard]] virtual const VehicleGameDesign* Vehicle() const { return vehicle_; }
    virtual void SetVehicle(const VehicleGameDesign& vehicle) { vehicle_ = &vehicle; }

    [[nodiscard]] bool Interactable() const { return interactable_; }
    virtual void SetInteractable(bool interactable) { interactable_ = interactable; }

protected:
    // The runtime model of the button's vehicle; nullptr for a vehicle without one (a
    // placeholder entry), before the vehicle is set, or in a world without vehicle models.
    [[nodiscard]] VehicleModel* FindModel() const;

private:
    const VehicleGameDesign* vehicle_ = nullptr;
    bool interactable_ = true;
};

}  // namespace tankyard
