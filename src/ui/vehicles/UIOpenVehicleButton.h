#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/vehicles/UIVehicleIconedButton.h"

namespace tankyard {

// The face of an unlocked vehicle: its icon, its name, its build progress and a mark on the
// vehicle that stands in the yard. A tap picks the vehicle. Everything is written when the
// vehicle is set, which the entry does each time it shows.
class UIOpenVehicleButton final : public UIVehicleIconedButton {
public:
    // The widgets, set by the entry's builder.
    void SetBuildProgress(engine::Text* text) { buildProgress_ = text; }
    void SetVehicleName(engine::Text* text) { vehicleName_ = text; }
    void SetButton(engine::Button* button) { button_ = button; }
    void SetSelectedLabel(engine::GameObject* label) { selectedLabel_ = label; }

    void SetVehicle(const VehicleGameDesign& vehicle) override;
    void SetInteractable(bool interactable) override;

    // Whether the vehicle standing in the yard is of this button's type. A vehicle on its way
    // out (destroyed this frame) no longer counts.
    [[nodiscard]] bool IsSelectedVehicle() const;
    // The mean progress of the model's parts, 0 to 1; 0 without a model or parts.
    [[nodiscard]] float CalculateVehicleProgress() const;
    // "52%": whole percent, rounded down; a value outside 0 to 1 is brought into it, and one
    // that is not a number reads 0.
    [[nodiscard]] static std::string FormatProgressText(float progress);

protected:
    // Binds the button; a vehicle set before shows now.
    void Awake() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    void ShowVehicle();
    void OnButtonClick();

    engine::ObjectRef<engine::Text> buildProgress_;
    engine::ObjectRef<engine::Text> vehicleName_;
    engine::ObjectRef<engine::Button> button_;
    engine::ObjectRef<engine::GameObject> selectedLabel_;
    // Whether Awake found every widget; a release build keeps the face inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
