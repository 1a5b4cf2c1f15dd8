#include "vehicles/ProgressController.h"

#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

float ProgressController::Progress() const {
    if (shownVehicle_ == nullptr || shownVehicle_->parts().empty()) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (const VehiclePartModel& part : shownVehicle_->parts()) {
        sum += part.Progress();
    }
    return sum / static_cast<float>(shownVehicle_->parts().size());
}

void ProgressController::ResetProgress() {
    if (!vehicleModelsManager_) {
        return;
    }
    for (auto& entry : vehicleModelsManager_->VehicleModels()) {
        for (VehiclePartModel& part : entry.model.parts()) {
            part.ResetProgress();
        }
    }
}

}  // namespace tankyard
