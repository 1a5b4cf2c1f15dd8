#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

namespace engine {
class World;
}

// The overall build progress of the shown vehicle, and the reset of all build progress.
class ProgressController final : public engine::Component {
public:
    // The vehicle whose content is in the loaded scenes at the moment, or nullptr.
    [[nodiscard]] static tankyard::Vehicle* Vehicle(const engine::World& world);
    // The same, remembered while it stays shown: the hub and the ground ask every frame, and a
    // search walks every object of the scenes.
    [[nodiscard]] tankyard::Vehicle* ShownVehicle() const;

    // Set in the scene.
    void SetVehicleModelsManager(VehicleModelsManager* manager) { vehicleModelsManager_ = manager; }

    // The mean build progress of the shown vehicle's parts, 0 to 1; 0 while none is shown.
    [[nodiscard]] float Progress() const;

    // Every part of every vehicle back to stage 0 and upgrade level 0, in map order; then the
    // shown vehicle's parts redraw.
    void ResetProgress();

private:
    engine::ObjectRef<VehicleModelsManager> vehicleModelsManager_;
    mutable engine::ObjectRef<tankyard::Vehicle> shown_;
};

}  // namespace tankyard
