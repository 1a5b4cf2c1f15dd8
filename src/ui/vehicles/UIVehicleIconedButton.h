#pragma once

#include <memory>
#include <string>

#include "engine/ObjectRef.h"
#include "engine/ResourceProvider.h"
#include "engine/ResourceRequest.h"
#include "engine/ui/Image.h"
#include "ui/vehicles/UIVehicleButton.h"

namespace tankyard {

// A vehicle button with the icon of its vehicle's model. The icon loads from the built-in
// resources in a later frame; until then, and for good when there is none (which is logged as a
// warning), the image keeps the plain look of its template.
class UIVehicleIconedButton : public UIVehicleButton {
public:
    // Set by the entry's builder.
    void SetVehicleIcon(engine::Image* image) { vehicleIcon_ = image; }

    // Also starts loading the icon of the vehicle's model, unless it is the one shown already.
    void SetVehicle(const VehicleGameDesign& vehicle) override;
    // Shows the sprite on the icon image, in its own colours.
    void SetIcon(std::string path, std::shared_ptr<const engine::ResourceBytes> sprite);

protected:
    [[nodiscard]] engine::Image* VehicleIcon() const { return vehicleIcon_.Get(); }
    // Shows the icon once its load is done. Derived buttons that update call this first.
    void Update() override;

private:
    void LoadIcon(const std::string& path);

    engine::ObjectRef<engine::Image> vehicleIcon_;
    std::shared_ptr<const engine::ResourceRequest> request_;
    // The path of the icon loaded or loading, so that showing the same vehicle again loads
    // nothing.
    std::string iconPath_;
};

}  // namespace tankyard
