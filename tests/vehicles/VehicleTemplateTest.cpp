/*
 * Checks how a loaded package becomes a live vehicle and which packages are turned down. The scene
 * tests put the Tiger into a VehicleSceneWorld and step one frame before they look at its parts,
 * because the parts start in that frame. The refusal and two-set tests need no world: they edit a
 * copy of the shared package and hand it straight to VehicleTemplate::FromPackage.
 */
#include "vehicles/VehicleTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VehicleSceneWorld.h"
#include "content/ContentFormatError.h"
#include "vehicles/AggregateVehiclePart.h"
#include "vehicles/MaterialVehiclePart.h"
#include "vehicles/VehiclePart.h"

namespace tankyard {
namespace {

// Returns a reference into the package, so an edit through it changes that package. An unknown id
// throws std::out_of_range, which the refusal test does not catch, so a mistyped id there fails
// the test instead of passing as a refusal.
ContentNode& PartNode(ContentPackage& package, int32_t id) {
    for (std::size_t node : package.PartNodes()) {
        if (package.nodes[node].part->id == id) {
            return package.nodes[node];
        }
    }
    throw std::out_of_range("no part " + std::to_string(id));
}

// A node's children are indices into package.nodes, not nodes. at(0) throws if the part has no
// children, so the id must be that of an aggregate.
ContentNode& FirstSubPart(ContentPackage& package, int32_t aggregateId) {
    return package.nodes[PartNode(package, aggregateId).children.at(0)];
}

TEST(VehicleTemplate, BuildsTheVehicleWithEveryPartInDesignOrder) {
    VehicleSceneWorld world;
    const Vehicle& tiger = world.ShowTiger();
    EXPECT_EQ(tiger.GetGameObject().Name(), "Vehicle");
    EXPECT_EQ(tiger.VehicleType(), VehicleType::TIGER);
    ASSERT_EQ(tiger.Parts().size(), 22U);
    for (std::size_t i = 0; i < tiger.Parts().size(); ++i) {
        // Ids count from 1 and the list from 0, so index 17 below holds part 18.
        EXPECT_EQ(tiger.Parts()[i]->Id(), static_cast<int32_t>(i + 1));
        EXPECT_EQ(tiger.Parts()[i]->Name(), world.TigerModel().parts()[i].Name());
    }

    const auto* wheels = dynamic_cast<const AggregateVehiclePart*>(tiger.Parts()[17]);
    ASSERT_NE(wheels, nullptr) << "the wheels are an aggregate";
    ASSERT_EQ(wheels->SubParts().size(), 20U);
    for (const VehiclePart* wheel : wheels->SubParts()) {
        // Sub-parts have no ids of their own; they repeat the id of their aggregate.
        EXPECT_EQ(wheel->Id(), 18);
        EXPECT_EQ(wheel->VehicleType(), VehicleType::TIGER);
        EXPECT_EQ(wheel->GetGameObject().Parent(), &wheels->GetGameObject());
    }
    const auto* leftWheel = dynamic_cast<const MaterialVehiclePart*>(wheels->SubParts()[0]);
    ASSERT_NE(leftWheel, nullptr);
    EXPECT_NEAR(leftWheel->GetTransform().Position().x, -1.506f, 1e-4f)
            << "placed by its node's translation";
    const engine::Renderer& renderer = *leftWheel->ModelRenderer();
    EXPECT_EQ(renderer.GetMesh()->SubMeshes().size(), renderer.SharedMaterials().size())
            << "one sub-mesh per primitive, one material per sub-mesh";
}

TEST(VehicleTemplate, WritesToAnAggregateReachEverySubPart) {
    VehicleSceneWorld world;
    const Vehicle& tiger = world.ShowTiger();
    // Parts() holds pointers, so a part can be written to even through a const Vehicle.
    VehiclePart& wheels = *tiger.Parts()[17];
    wheels.SetStage(10);
    wheels.SetUpgradeLevel(3);
    // Only the aggregate was written to. The loop looks for the effect on the wheels, and the last
    // two checks look for it in the models manager's part.
    for (const VehiclePart* wheel : dynamic_cast<AggregateVehiclePart&>(wheels).SubParts()) {
        EXPECT_EQ(dynamic_cast<const MaterialVehiclePart*>(wheel)
                          ->CurrentMaterials()[0]
                          ->ShaderName(),
                  "dissolve");
    }
    EXPECT_EQ(world.TigerModel().parts()[17].Stage(), 10);
    EXPECT_EQ(world.TigerModel().parts()[17].UpgradeLevel(), 3);
}

TEST(VehicleTemplate, EveryInstanceHasMaterialsOfItsOwnAndItsTemplateMakesAnother) {
    VehicleSceneWorld world;
    const Vehicle& first = world.ShowTiger();
    const Vehicle& second = *world.headless.GetWorld().Instantiate<Vehicle>(first.Template());
    // ShowTiger steps only for the first vehicle; this one is instantiated by hand and needs a
    // step of its own before its parts are read.
    world.headless.Step();
    const auto* a = first.GetGameObject().GetComponentInChildren<MaterialVehiclePart>();
    const auto* b = second.GetGameObject().GetComponentInChildren<MaterialVehiclePart>();
    EXPECT_EQ(a->ModelRenderer()->GetMesh(), b->ModelRenderer()->GetMesh()) << "meshes are shared";
    EXPECT_NE(a->CurrentMaterials()[0], b->CurrentMaterials()[0]);
    EXPECT_EQ(second.Parts().size(), 22U);
}

// A package that loads but that the game cannot show is a failed download: nothing is built
// and the error says why.
TEST(VehicleTemplate, RefusesContentItCannotShow) {
    // One edit that spoils a good package, and a piece of the message that the refusal must
    // contain.
    struct Case {
        const char* name;
        std::function<void(ContentPackage&)> damage;
        const char* reason;
    };
    // The edits look a part up by its old id and then change it. In the first case part 2 becomes
    // a second part 1, so the message names part 1.
    const Case cases[] = {
            {"a part id twice", [](ContentPackage& p) { PartNode(p, 2).part->id = 1; },
             "part 1 (Transmission) appears more than once"},
            {"a part id beyond the design",
             [](ContentPackage& p) { PartNode(p, 22).part->id = 23; },
             "part id 23 is out of the range 1..22"},
            {"a part id of 0", [](ContentPackage& p) { PartNode(p, 22).part->id = 0; },
             "part id 0 is out of the range 1..22"},
            {"a part of another vehicle",
             [](ContentPackage& p) { PartNode(p, 3).part->vehicleType = VehicleType::T34; },
             "carries id 3 of T34, expected 3 of TIGER"},
            {"a sub-part with another id",
             [](ContentPackage& p) { FirstSubPart(p, 18).part->id = 4; },
             "node \"Road Wheel Left 1\" carries id 4 of TIGER, expected 18 of TIGER"},
            {"a sub-part of another vehicle",
             [](ContentPackage& p) {
                 FirstSubPart(p, 20).part->vehicleType = VehicleType::SHERMAN;
             },
             "node \"Track Left\" carries id 20 of SHERMAN, expected 20 of TIGER"},
            {"a part with one material set",
             [](ContentPackage& p) { PartNode(p, 1).part->stageMaterials.resize(1); },
             "has 1 stage material sets, needs at least 2"},
            {"no parts at all", [](ContentPackage& p) { p.nodes[p.root].children.clear(); },
             "package has no parts"},
            {"a vehicle the game does not have",
             [](ContentPackage& p) { p.vehicleType = VehicleType::COMING_SOON; },
             "COMING_SOON, which is not one of the game's vehicles"},
    };
    for (const Case& c : cases) {
        // TigerPackage() returns one static package for the whole program. Without a fresh copy
        // here, the damage would pile up from case to case and reach the other tests.
        ContentPackage package = TigerPackage();
        c.damage(package);
        try {
            VehicleTemplate::FromPackage(package);
            // ADD_FAILURE records the failure and carries on, so the remaining cases still run.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const ContentFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                    << c.name << ": " << error.what();
        }
    }
}

TEST(VehicleTemplate, AcceptsPartsWithTwoMaterialSets) {
    ContentPackage package = TigerPackage();
    for (std::size_t node : package.PartNodes()) {
        // Aggregate nodes are written without a mesh and without stage materials, so there is
        // nothing to pop from them. A node with a mesh is written with three sets; dropping one
        // leaves two, the fewest allowed.
        if (package.nodes[node].mesh) {
            package.nodes[node].part->stageMaterials.pop_back();
        }
    }
    EXPECT_NO_THROW(VehicleTemplate::FromPackage(package));
}

}  // namespace
}  // namespace tankyard
