// Vehicle packages, which arrive over the network. Oracles: every index of a package that loads
// is in range (the loader promises to have checked them all); a package the validator refuses
// is refused by the template too; one it accepts becomes a template whose vehicle has exactly
// the design's parts, each of the vehicle's type.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>

#include "FuzzCheck.h"
#include "content/ContentFormatError.h"
#include "content/ContentPackageLoader.h"
#include "content/ContentValidator.h"
#include "design/GameDesign.h"
#include "engine/GameObject.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehiclePart.h"
#include "vehicles/VehicleTemplate.h"

namespace tankyard::fuzz {
namespace {

// Checks bounds only, before anything walks the package through these indices; a node listed as
// the child of two parents still passes. A package without nodes fails at once, since no root is
// below 0.
void CheckIndices(const ContentPackage& package) {
    Check(package.root < package.nodes.size(), "the root is a node");
    for (const ContentNode& node : package.nodes) {
        for (const std::size_t child : node.children) {
            Check(child < package.nodes.size(), "a child is a node");
        }
        // A node may have no mesh, so the index is read only when it is set.
        Check(!node.mesh || *node.mesh < package.meshes.size(), "a node's mesh is a mesh");
        if (node.part) {
            for (const auto& set : node.part->stageMaterials) {
                for (const std::size_t material : set) {
                    Check(material < package.materials.size(), "a stage material is a material");
                }
            }
        }
    }
    for (const ContentMesh& mesh : package.meshes) {
        for (const ContentMesh::Primitive& primitive : mesh.primitives) {
            // Normals are all or nothing: none at all, or an array parallel to the positions.
            Check(primitive.normals.empty() ||
                          primitive.normals.size() == primitive.positions.size(),
                  "one normal per position");
            Check(primitive.indices.size() % 3 == 0, "three indices per triangle");
            for (const std::uint32_t index : primitive.indices) {
                Check(index < primitive.positions.size(), "an index is a position");
            }
        }
    }
}

// Only a ContentFormatError counts as a refusal. Any other exception leaves the fuzz target
// uncaught, which libFuzzer reports as a crash.
bool TemplateRefuses(const ContentPackage& package) {
    try {
        (void)VehicleTemplate::FromPackage(package);
    } catch (const ContentFormatError&) {
        return true;
    }
    return false;
}

// Called only for a package the validator found no problem in, so nothing here catches a
// ContentFormatError: a template that refuses it ends the run as a failure.
void CheckVehicle(const ContentPackage& package, const VehicleGameDesign& design) {
    const std::unique_ptr<engine::GameObject> root = VehicleTemplate::FromPackage(package).Build();
    const auto* vehicle = root->GetComponent<Vehicle>();
    Check(vehicle != nullptr, "the template's root is a Vehicle");
    // The set drops repeated ids, so its size counts the distinct ones.
    std::set<std::int32_t> ids;
    for (const VehiclePart* part : vehicle->Parts()) {
        Check(part->VehicleType() == design.VehicleType(), "a part is of the vehicle's type");
        ids.insert(part->Id());
    }
    // N distinct whole numbers whose lowest is 1 and highest is N can only be 1 to N. With three
    // parts, ids 1, 2, 2 leave a set of two, and ids 1, 2, 4 end in 4 instead of 3.
    Check(vehicle->Parts().size() == design.Parts().size() && ids.size() == design.Parts().size() &&
                  *ids.begin() == 1 &&
                  *ids.rbegin() == static_cast<std::int32_t>(design.Parts().size()),
          "the vehicle has exactly the design's parts");
}

}  // namespace
}  // namespace tankyard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tankyard;
    using namespace tankyard::fuzz;
    ContentPackage package;
    try {
        package = ContentPackageLoader::Load(std::span(data, size));
    } catch (const ContentFormatError&) {
        // Most random bytes are no package, so a refusal by the loader is an ordinary outcome.
        return 0;
    }
    CheckIndices(package);
    const auto design = GameDesign::VEHICLES_BY_TYPE().find(package.vehicleType);
    // An unknown vehicle type counts as a refusal too, and is tested first because the end
    // iterator has no design to validate against.
    if (design == GameDesign::VEHICLES_BY_TYPE().end() ||
        !ContentValidator::ValidatePackage(package, *design->second).empty()) {
        Check(TemplateRefuses(package), "a package the validator refuses makes no template");
        return 0;
    }
    CheckVehicle(package, *design->second);
    return 0;
}
