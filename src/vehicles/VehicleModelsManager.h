#pragma once

#include <array>
#include <optional>
#include <vector>

#include "design/VehicleType.h"
#include "engine/Component.h"
#include "vehicles/VehicleIconHolder.h"
#include "vehicles/VehicleModelMap.h"
#include "vehicles/VehiclePartModel.h"

namespace tankyard {

// Owns the models of all four vehicles, whichever one is shown, for as long as the game scene
// lives: it is a component of that scene. The models are made on first use, with only the Tiger
// open.
namespace engine {
class World;
}

class VehicleModelsManager final : public engine::Component {
public:
    // The order of the vehicle map, which is the order of the saved vehicle lists.
    static constexpr std::array<VehicleType, 4> MAP_ORDER = {
            VehicleType::T34, VehicleType::SHERMAN, VehicleType::STUG3, VehicleType::TIGER};

    // The manager of the loaded scenes, or nullptr when none is loaded.
    static VehicleModelsManager* Instance(const engine::World& world);

    VehicleModelsManager() = default;
    explicit VehicleModelsManager(std::vector<VehicleIconHolder> icons);
    VehicleModelsManager(const VehicleModelsManager&) = delete;
    VehicleModelsManager& operator=(const VehicleModelsManager&) = delete;

    // Set up with the scene; needs one entry for each of the four vehicle types.
    std::vector<VehicleIconHolder> vehicleIcons;

    // Made with InitVehicleModels() on first use and kept. Throws std::invalid_argument, and
    // makes nothing, when vehicleIcons lacks one of the vehicles.
    VehicleModelMap& VehicleModels();
    [[nodiscard]] const VehicleModelMap& VehicleModels() const;

    // The four models in MAP_ORDER, the Tiger open.
    [[nodiscard]] VehicleModelMap InitVehicleModels() const;

    // A model with one part model per design part, and the vehicle's icon.
    VehicleModel& AddVehicleModel(VehicleModelMap& collection,
                                  tankyard::VehicleType vehicleType) const;

    // One flag per requirement of the part, in the order of its requirement text; a single true
    // for a part without requirements. The part may be built when every flag is true.
    [[nodiscard]] std::vector<bool> PartRequirementsMet(const VehiclePartModel& part);

    // Closes every vehicle but the Tiger; the parts keep their state.
    void ResetVehicles();

private:
    [[nodiscard]] const std::string& IconOf(tankyard::VehicleType vehicleType) const;

    // Made on first use, by readers too.
    mutable std::optional<VehicleModelMap> vehicleModels_;
};

}  // namespace tankyard
