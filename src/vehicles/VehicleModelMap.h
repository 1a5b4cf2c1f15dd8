#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "design/VehicleType.h"
#include "vehicles/VehicleModel.h"

namespace tankyard {

// The vehicle models by type, enumerated in the order they were added: that order is the order
// of the saved vehicle lists. Entries never move once added.
class VehicleModelMap {
public:
    struct Entry {
        Entry(tankyard::VehicleType type, std::vector<VehiclePartModel> parts, std::string icon)
            : vehicleType(type), model(std::move(parts), std::move(icon)) {}

        const tankyard::VehicleType vehicleType;
        VehicleModel model;
    };

    // Throws std::invalid_argument when the type is already present.
    VehicleModel& Add(tankyard::VehicleType type, std::vector<VehiclePartModel> parts,
                      std::string icon);

    // nullptr when the type has no model.
    [[nodiscard]] VehicleModel* Find(tankyard::VehicleType type);
    [[nodiscard]] const VehicleModel* Find(tankyard::VehicleType type) const;
    // Throws std::out_of_range when the type has no model.
    [[nodiscard]] VehicleModel& At(tankyard::VehicleType type);
    [[nodiscard]] const VehicleModel& At(tankyard::VehicleType type) const;

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] auto begin() { return entries_.begin(); }
    [[nodiscard]] auto end() { return entries_.end(); }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }

private:
    std::deque<Entry> entries_;
};

}  // namespace tankyard
