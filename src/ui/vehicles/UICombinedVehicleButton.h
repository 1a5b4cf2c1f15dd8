#pragma once

#include "engine/ObjectRef.h"
#include "ui/vehicles/UIAvailableVehicleButton.h"
#include "ui/vehicles/UIComingSoonVehicleButton.h"
#include "ui/vehicles/UIOpenVehicleButton.h"
#include "ui/vehicles/UIVehicleButton.h"

namespace tankyard {

// The entry of one vehicle in the selection: of its three faces it shows exactly one, the open
// face for an unlocked vehicle, the buy face for a locked one and the placeholder for a vehicle
// without a model. A tap on a face comes out as the entry's OnClick, after the entry has shown
// the face that now fits, so that a vehicle just bought shows as unlocked at once.
class UICombinedVehicleButton final : public UIVehicleButton {
public:
    // The faces, set by the entry's builder; each is a child object of the entry.
    void SetOpen(UIOpenVehicleButton* face) { open_ = face; }
    void SetAvailable(UIAvailableVehicleButton* face) { available_ = face; }
    void SetComingSoon(UIComingSoonVehicleButton* face) { comingSoon_ = face; }

    [[nodiscard]] UIOpenVehicleButton* Open() const { return open_.Get(); }
    [[nodiscard]] UIAvailableVehicleButton* Available() const { return available_.Get(); }
    [[nodiscard]] UIComingSoonVehicleButton* ComingSoon() const { return comingSoon_.Get(); }

    // Also shows the face that fits the vehicle.
    void SetVehicle(const VehicleGameDesign& vehicle) override;
    // Passed on to every face.
    void SetInteractable(bool interactable) override;

    // Shows the open or the buy face, by the model's lock, with the vehicle given to both; the
    // placeholder alone for a vehicle without a model.
    void UpdateActiveButton();

protected:
    // Passes the faces' taps on.
    void Awake() override;
    // Shows the face that fits now: a vehicle may have been bought or built on meanwhile.
    void OnEnable() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    void OnFaceClick(const VehicleGameDesign& vehicle);

    engine::ObjectRef<UIOpenVehicleButton> open_;
    engine::ObjectRef<UIAvailableVehicleButton> available_;
    engine::ObjectRef<UIComingSoonVehicleButton> comingSoon_;
    bool wired_ = false;
};

}  // namespace tankyard
