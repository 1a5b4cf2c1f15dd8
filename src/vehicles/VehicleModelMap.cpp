/*
 * Keeps one model per vehicle type in a list searched from the front. Add refuses a second model
 * for a type, and At is Find with an exception in place of nullptr.
 */
#include "vehicles/VehicleModelMap.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace tankyard {

VehicleModel& VehicleModelMap::Add(tankyard::VehicleType type, std::vector<VehiclePartModel> parts,
                                   std::string icon) {
    // Checked before anything is moved or stored, so a refused type leaves the map as it was.
    if (Find(type) != nullptr) {
        throw std::invalid_argument("VehicleModelMap :: " + std::string(VehicleTypeName(type)) +
                                    " has a model already");
    }
    // Growing a deque at its end leaves references to its elements valid, so the returned model
    // can be kept.
    return entries_.emplace_back(type, std::move(parts), std::move(icon)).model;
}

VehicleModel* VehicleModelMap::Find(tankyard::VehicleType type) {
    for (Entry& entry : entries_) {
        if (entry.vehicleType == type)
            return &entry.model;
    }
    return nullptr;
}

const VehicleModel* VehicleModelMap::Find(tankyard::VehicleType type) const {
    // The cast only shares the search; the non-const version changes nothing.
    return const_cast<VehicleModelMap*>(this)->Find(type);
}

VehicleModel& VehicleModelMap::At(tankyard::VehicleType type) {
    VehicleModel* model = Find(type);
    if (model == nullptr) {
        throw std::out_of_range("VehicleModelMap :: no model for " +
                                std::string(VehicleTypeName(type)));
    }
    return *model;
}

const VehicleModel& VehicleModelMap::At(tankyard::VehicleType type) const {
    return const_cast<VehicleModelMap*>(this)->At(type);
}

}  // namespace tankyard
