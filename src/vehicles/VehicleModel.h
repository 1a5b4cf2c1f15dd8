#pragma once

#include <span>
#include <string>
#include <vector>

#include "vehicles/VehiclePartModel.h"

namespace tankyard {

// Runtime state of one vehicle: whether the player has opened it, and its part models in the
// order of the design's parts. Scene parts keep pointers to the part models, so a vehicle model
// stays where it was made.
class VehicleModel {
public:
    VehicleModel(std::vector<VehiclePartModel> parts, std::string icon);
    VehicleModel(const VehicleModel&) = delete;
    VehicleModel& operator=(const VehicleModel&) = delete;

    // Opened (bought) and selectable; saved with the game.
    bool isOpen = false;

    [[nodiscard]] const std::string& icon() const { return icon_; }
    [[nodiscard]] std::span<VehiclePartModel> parts() { return parts_; }
    [[nodiscard]] std::span<const VehiclePartModel> parts() const { return parts_; }

private:
    std::string icon_;
    std::vector<VehiclePartModel> parts_;
};

}  // namespace tankyard
