/*
 * Finds the runtime model of a button's vehicle by its type, asking the world's manager again at
 * each call instead of keeping the pointer.
 */
#include "ui/vehicles/UIVehicleButton.h"

#include "engine/World.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

VehicleModel* UIVehicleButton::FindModel() const {
    if (vehicle_ == nullptr || !IsInWorld()) {
        return nullptr;
    }
    VehicleModelsManager* manager = VehicleModelsManager::Instance(GetWorld());
    return manager != nullptr ? manager->VehicleModels().Find(vehicle_->VehicleType()) : nullptr;
}

}  // namespace tankyard
