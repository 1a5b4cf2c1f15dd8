#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "vehicles/VehicleModel.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

// The overall build progress of the shown vehicle, and the reset of all build progress.
class ProgressController final : public engine::Component {
public:
    // Set in the scene.
    void SetVehicleModelsManager(VehicleModelsManager* manager) { vehicleModelsManager_ = manager; }

    // The vehicle whose content is in the scene, set by the vehicle selection when it places the
    // content and cleared (nullptr) when it removes it.
    void SetShownVehicle(const VehicleModel* vehicle) { shownVehicle_ = vehicle; }

    // The mean build progress of the shown vehicle's parts, 0 to 1; 0 while none is shown.
    [[nodiscard]] float Progress() const;

    // Every part of every vehicle back to stage 0 and upgrade level 0, in map order.
    void ResetProgress();

private:
    engine::ObjectRef<VehicleModelsManager> vehicleModelsManager_;
    const VehicleModel* shownVehicle_ = nullptr;
};

}  // namespace tankyard
