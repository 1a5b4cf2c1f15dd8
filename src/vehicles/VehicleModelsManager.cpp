/*
 * Creates the runtime models of all vehicles from the game design on first use and answers
 * questions about them. VehicleModels triggers InitVehicleModels, which adds one model per type
 * through AddVehicleModel, with its icon from IconOf. PartRequirementsMet and ResetVehicles go
 * through VehicleModels too, so they may be called before anything else has asked for the models.
 */
#include "vehicles/VehicleModelsManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "design/GameDesign.h"
#include "engine/World.h"

namespace tankyard {

VehicleModelsManager* VehicleModelsManager::Instance(const engine::World& world) {
    return world.FindObjectOfType<VehicleModelsManager>(engine::IncludeInactive::Yes);
}

VehicleModelsManager::VehicleModelsManager(std::vector<VehicleIconHolder> icons)
    : vehicleIcons(std::move(icons)) {}

VehicleModelMap& VehicleModelsManager::VehicleModels() {
    if (!vehicleModels_)
        vehicleModels_.emplace(InitVehicleModels());
    return *vehicleModels_;
}

// A const read may be the first one, so this overload creates the models as well. If that throws,
// nothing is stored and the next call tries again.
const VehicleModelMap& VehicleModelsManager::VehicleModels() const {
    if (!vehicleModels_)
        vehicleModels_.emplace(InitVehicleModels());
    return *vehicleModels_;
}

// MAP_ORDER fixes the order of the entries, and with it the order of the saved lists. It has to
// contain TIGER, or At throws below.
VehicleModelMap VehicleModelsManager::InitVehicleModels() const {
    VehicleModelMap models;
    for (VehicleType type : MAP_ORDER) {
        AddVehicleModel(models, type);
    }
    models.At(VehicleType::TIGER).isOpen = true;
    return models;
}

VehicleModel& VehicleModelsManager::AddVehicleModel(VehicleModelMap& collection,
                                                    tankyard::VehicleType vehicleType) const {
    const auto& designParts = GameDesign::VEHICLES_BY_TYPE().at(vehicleType)->Parts();
    std::vector<VehiclePartModel> parts;
    parts.reserve(designParts.size());
    for (std::size_t i = 0; i < designParts.size(); ++i) {
        // Part ids count from 1 in design order: three design parts get the ids 1, 2 and 3.
        parts.emplace_back(static_cast<int32_t>(i + 1), vehicleType);
    }
    return collection.Add(vehicleType, std::move(parts), IconOf(vehicleType));
}

const std::string& VehicleModelsManager::IconOf(tankyard::VehicleType vehicleType) const {
    const auto holder = std::find_if(vehicleIcons.begin(), vehicleIcons.end(),
                                     [vehicleType](const VehicleIconHolder& entry) {
                                         return entry.vehicleType == vehicleType;
                                     });
    if (holder == vehicleIcons.end()) {
        throw std::invalid_argument("VehicleModelsManager :: vehicleIcons has no icon for " +
                                    std::string(VehicleTypeName(vehicleType)));
    }
    return holder->icon;
}

// One answer per requirement, in the design's order. If the first needs stage 2 of a part at stage
// 3 and the second needs stage 1 of a part at stage 0, the result is true, false.
std::vector<bool> VehicleModelsManager::PartRequirementsMet(const VehiclePartModel& part) {
    const auto& requirements = part.PartGameDesign().Requirements;
    // A part without requirements gives a single true, while a list that is present but empty
    // gives an empty result.
    if (!requirements)
        return {true};
    const auto vehicleParts = VehicleModels().At(part.VehicleType()).parts();
    std::vector<bool> met;
    met.reserve(requirements->size());
    for (const auto& [requiredDesign, requiredStages] : *requirements) {
        // A named capture: clang 14, which builds the fuzz targets, cannot capture a structured
        // binding.
        const auto required =
                std::find_if(vehicleParts.begin(), vehicleParts.end(),
                             [requiredDesign = requiredDesign](const VehiclePartModel& candidate) {
                                 // Designs are matched by address, so a requirement must point at
                                 // the very design object the part model returns, not at an equal
                                 // copy.
                                 return &candidate.PartGameDesign() == requiredDesign;
                             });
        if (required == vehicleParts.end()) {
            throw std::logic_error("VehicleModelsManager :: " + part.Name() +
                                   " requires a part of another vehicle: " + requiredDesign->Name);
        }
        met.push_back(required->Stage() >= requiredStages);
    }
    return met;
}

// Closes the other vehicles but leaves TIGER as it is, so one that is open stays available. Stages
// and upgrade levels are not touched here.
void VehicleModelsManager::ResetVehicles() {
    for (auto& entry : VehicleModels()) {
        if (entry.vehicleType != VehicleType::TIGER)
            entry.model.isOpen = false;
    }
}

}  // namespace tankyard
