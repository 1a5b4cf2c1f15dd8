/*
 * Pairs the geometry of a type's blueprint with the design's ordered part list, matching by name.
 * Each match is moved out of the blueprint and erased from it. That makes the loop a check in both
 * directions: a design part without geometry throws at once, and anything left afterwards is
 * geometry no part claimed.
 */
#include "VehicleFactory.h"

#include <stdexcept>

#include "ShermanBlueprint.h"
#include "StugBlueprint.h"
#include "T34Blueprint.h"
#include "TigerBlueprint.h"

namespace tankyard {
namespace {

Blueprint BlueprintFor(VehicleType type) {
    switch (type) {
        case VehicleType::TIGER:
            return TigerBlueprint::Make();
        case VehicleType::T34:
            return T34Blueprint::Make();
        case VehicleType::SHERMAN:
            return ShermanBlueprint::Make();
        case VehicleType::STUG3:
            return StugBlueprint::Make();
        // Has no blueprint, so it leaves the switch and reaches the throw, as would a value
        // outside the enum.
        case VehicleType::COMING_SOON:
            break;
    }
    throw std::runtime_error("no blueprint for vehicle type " + std::string(VehicleTypeName(type)));
}

}  // namespace

ProceduralVehicle VehicleFactory::Build(const VehicleGameDesign& design) {
    Blueprint blueprint = BlueprintFor(design.VehicleType());
    ProceduralVehicle vehicle;
    vehicle.key = std::string(design.Name());
    vehicle.type = design.VehicleType();
    vehicle.palette = blueprint.palette;
    for (std::size_t i = 0; i < design.Parts().size(); ++i) {
        const std::string& name = design.Parts()[i]->Name;
        // A name listed twice in the design also fails here, because its first use erased the
        // entry.
        const auto found = blueprint.parts.find(name);
        if (found == blueprint.parts.end()) {
            throw std::runtime_error(vehicle.key + ": no geometry for part \"" + name + "\"");
        }
        // Ids are one-based list positions: index 0 gets id 1, so reordering the design's parts
        // renumbers them. The move must precede the erase, which invalidates the iterator.
        vehicle.parts.push_back({static_cast<int32_t>(i + 1), name, std::move(found->second)});
        blueprint.parts.erase(found);
    }
    if (!blueprint.parts.empty()) {
        throw std::runtime_error(vehicle.key + ": geometry for \"" +
                                 blueprint.parts.begin()->first +
                                 "\", which the design does not have");
    }
    return vehicle;
}

}  // namespace tankyard
