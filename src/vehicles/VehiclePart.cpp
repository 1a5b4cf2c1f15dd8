/*
 * Forwards a scene component's reads, writes and calculations to the model of its part, which
 * lives with the manager. The first call that needs the model finds the manager, has it make the
 * vehicle models if they are not there yet, and picks the part by id; later calls go through the
 * kept pointer. Only the requirement check goes back to the manager after that.
 */
#include "vehicles/VehiclePart.h"

#include <stdexcept>
#include <string>

#include "engine/World.h"
#include "vehicles/VehicleModelsManager.h"
#include "vehicles/VehiclePartModel.h"

namespace tankyard {

VehiclePart::VehiclePart(int32_t id, tankyard::VehicleType vehicleType)
    : id_(id), vehicleType_(vehicleType) {}

tankyard::VehicleModelsManager& VehiclePart::VehicleModelsManager() const {
    if (!vehicleModelsManager_) {
        vehicleModelsManager_ = tankyard::VehicleModelsManager::Instance(GetWorld());
    }
    if (!vehicleModelsManager_) {
        throw std::logic_error(
                "VehiclePart :: no VehicleModelsManager in the loaded scenes; "
                "place the vehicle in the game scene");
    }
    return *vehicleModelsManager_;
}

VehiclePartModel& VehiclePart::PartModel() const {
    if (partModel_ == nullptr) {
        // A view of the manager's models, not a copy, so the address taken below stays good after
        // this local is gone.
        const auto parts = VehicleModelsManager().VehicleModels().At(vehicleType_).parts();
        // The lower bound matters for id 0, which would pass the size test and then give index -1.
        // Id 1 is index 0.
        if (id_ < 1 || static_cast<std::size_t>(id_) > parts.size()) {
            throw std::out_of_range("VehiclePart :: " + std::string(VehicleTypeName(vehicleType_)) +
                                    " has no part " + std::to_string(id_));
        }
        partModel_ = &parts[static_cast<std::size_t>(id_ - 1)];
    }
    return *partModel_;
}

int32_t VehiclePart::Stage() const {
    return PartModel().Stage();
}

void VehiclePart::SetStage(int32_t value) {
    PartModel().SetStage(value);
}

int32_t VehiclePart::UpgradeLevel() const {
    return PartModel().UpgradeLevel();
}

void VehiclePart::SetUpgradeLevel(int32_t value) {
    PartModel().SetUpgradeLevel(value);
}

int32_t VehiclePart::StagesCount() const {
    return PartModel().StagesCount();
}

int32_t VehiclePart::MaxUpgradeLevel() const {
    return VehiclePartModel::MAX_UPGRADE_LEVEL;
}

void VehiclePart::ResetProgress() {
    PartModel().ResetProgress();
    // The model was reset directly, without the virtual setter, so its stage, now 0, is written
    // once more to reach an override.
    SetStage(PartModel().Stage());
}

const std::string& VehiclePart::Name() const {
    return PartModel().Name();
}

float VehiclePart::Progress() const {
    return PartModel().Progress();
}

const BigNumber& VehiclePart::Production() const {
    return PartModel().Production();
}

const BigNumber& VehiclePart::UpgradeCost() const {
    return PartModel().UpgradeCost();
}

const std::string& VehiclePart::RequirementsText() const {
    return PartModel().PartGameDesign().RequirementsText;
}

bool VehiclePart::IsFinished() const {
    // Equality is enough because callers keep the stage within 0 to the count.
    return Stage() == StagesCount();
}

std::vector<bool> VehiclePart::RequirementsMet() const {
    return VehicleModelsManager().PartRequirementsMet(PartModel());
}

BigNumber VehiclePart::CalculateNextStageProduction() const {
    return PartModel().CalculateNextStageProduction();
}

BigNumber VehiclePart::CalculateBuildCost(int32_t buyAmount) const {
    return PartModel().CalculateBuildCost(buyAmount);
}

int32_t VehiclePart::CalculateBuildAmount(BigNumber& cost) const {
    return PartModel().CalculateBuildAmount(cost);
}

}  // namespace tankyard
