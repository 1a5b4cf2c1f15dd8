#pragma once

#include <vector>

#include "design/VehicleCategory.h"
#include "design/VehicleGameDesign.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "ui/vehicles/UICombinedVehicleButton.h"

namespace tankyard {

// One side's list in the vehicle selection: when it starts, an entry for every vehicle of the
// design data of its category, in the design's order, each named after its vehicle's type
// ("T34"). A tap on an entry comes out as OnVehicleSelect with that entry's vehicle.
class UIVehicleCategory final : public engine::Component {
public:
    explicit UIVehicleCategory(VehicleCategory category) : category_(category) {}

    // Raised with the vehicle the player tapped or bought.
    engine::Event<const VehicleGameDesign&> OnVehicleSelect;

    // Set by the window's builder before the category starts: the recipe of an entry, whose root
    // holds a UICombinedVehicleButton, and the parent the entries are made under.
    void SetVehicleButtonTemplate(engine::ObjectTemplate entryTemplate) {
        vehicleButtonTemplate_ = std::move(entryTemplate);
    }
    void SetButtonsRoot(engine::GameObject* root) { buttonsRoot_ = root; }

    [[nodiscard]] VehicleCategory Category() const { return category_; }
    // The entries made so far, in list order.
    [[nodiscard]] std::vector<UICombinedVehicleButton*> Entries() const;

    // Makes an entry for the vehicle at the end of the list; nullptr when the category is not
    // wired up. Start makes the design's entries with it.
    UICombinedVehicleButton* AddEntry(const VehicleGameDesign& vehicle);
    // Whether the entries take taps, for the ones made later too.
    void SetInteractable(bool interactable);

protected:
    void Start() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    void OnEntryClick(const VehicleGameDesign& vehicle);

    VehicleCategory category_;
    engine::ObjectTemplate vehicleButtonTemplate_;
    engine::ObjectRef<engine::GameObject> buttonsRoot_;
    std::vector<engine::ObjectRef<UICombinedVehicleButton>> entries_;
    bool interactable_ = true;
};

}  // namespace tankyard
