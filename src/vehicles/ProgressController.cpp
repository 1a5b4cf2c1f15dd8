/*
 * Averages the build progress of the vehicle on show and resets the progress of all vehicles. Both
 * start from ShownVehicle, which searches the scenes again only when its remembered vehicle is
 * gone, about to be destroyed or inactive.
 */
#include "vehicles/ProgressController.h"

#include "engine/World.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleModelsManager.h"
#include "vehicles/VehiclePart.h"

namespace tankyard {

tankyard::Vehicle* ProgressController::Vehicle(const engine::World& world) {
    return world.FindObjectOfType<tankyard::Vehicle>();
}

tankyard::Vehicle* ProgressController::ShownVehicle() const {
    const tankyard::Vehicle* cached = shown_.Get();
    if (cached == nullptr || cached->GetGameObject().IsDestroyRequested() ||
        !cached->IsActiveAndEnabled()) {
        shown_ = Vehicle(GetWorld());
    }
    return shown_.Get();
}

float ProgressController::Progress() const {
    const tankyard::Vehicle* shown = ShownVehicle();
    if (shown == nullptr || shown->Parts().empty()) {
        return 0.0f;
    }
    // Parts weigh the same however many stages they have: 1, 0.5 and 0 give 0.5.
    float sum = 0.0f;
    for (const VehiclePart* part : shown->Parts()) {
        sum += part->Progress();
    }
    return sum / static_cast<float>(shown->Parts().size());
}

// Without a manager nothing is reset, not even the shown vehicle. The models go first, as most
// vehicles have no scene parts to reset them through.
void ProgressController::ResetProgress() {
    if (!vehicleModelsManager_) {
        return;
    }
    for (auto& entry : vehicleModelsManager_->VehicleModels()) {
        for (VehiclePartModel& part : entry.model.parts()) {
            part.ResetProgress();
        }
    }
    if (tankyard::Vehicle* shown = ShownVehicle()) {
        shown->ResetProgress();
    }
}

}  // namespace tankyard
