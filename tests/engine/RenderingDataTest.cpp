/*
 * Covers the data that rendering works from: material properties, a renderer's shared and instance
 * materials, mesh geometry, bounds and camera matrices. Nothing is drawn and no world is running;
 * the objects are created directly and queried. The renderer tests share a fixture in which one
 * renderer uses one shared material, so a change to a copy can be told from a change to the
 * original.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/HeadlessWorld.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"

namespace tankyard::engine {
namespace {

TEST(MaterialTest, PropertyIdsAreStablePerNameAndMapBack) {
    const int progress = Material::PropertyToID("_Progress");
    const int glow = Material::PropertyToID("_GlowStrength");
    EXPECT_EQ(Material::PropertyToID("_Progress"), progress);
    EXPECT_NE(progress, glow);
    EXPECT_EQ(Material::PropertyName(glow), "_GlowStrength");
    // An unknown id gives an empty name rather than an error.
    EXPECT_EQ(Material::PropertyName(-1), "");
}

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        shared = std::make_shared<Material>("Steel");
        shared->SetFloat("_Progress", 0.25f);
        renderer = &object.AddComponent<Renderer>();
        renderer->SetSharedMaterials({shared});
    }

    GameObject object{"Part"};
    std::shared_ptr<Material> shared;
    Renderer* renderer = nullptr;
};

TEST_F(RendererTest, InstanceMaterialsLeaveTheSharedOnesUntouched) {
    // The first call copies the shared materials and puts the copies in their place, so from then
    // on SharedMaterials returns the copies too. Later calls give the same ones.
    const MaterialList& instances = renderer->Materials();
    instances[0]->SetFloat("_Progress", 0.9f);

    EXPECT_NE(instances[0], shared);
    EXPECT_EQ(shared->GetFloat("_Progress"), 0.25f);
    EXPECT_EQ(renderer->Materials()[0], instances[0]) << "copies are made once";
    EXPECT_EQ(renderer->SharedMaterials()[0], instances[0]);
}

TEST_F(RendererTest, SettingMaterialsInstallsFreshCopiesEachTime) {
    renderer->SetMaterials({shared});
    // Holding the first copy keeps it alive, so the second cannot be given the same address and
    // make the comparison below meaningless.
    const std::shared_ptr<Material> first = renderer->SharedMaterials()[0];
    renderer->SetMaterials({shared});

    EXPECT_NE(first, shared);
    EXPECT_NE(renderer->SharedMaterials()[0], first);
    EXPECT_EQ(renderer->SharedMaterials()[0]->GetFloat("_Progress"), 0.25f);

    // Setting shared materials again drops the copies and puts the original itself back.
    renderer->SetSharedMaterials({shared});
    EXPECT_FALSE(renderer->HasInstanceMaterials());
    EXPECT_EQ(renderer->SharedMaterials()[0], shared);
}

TEST_F(RendererTest, WorldBoundsFollowTheTransformChain) {
    renderer->SetMesh(
            std::make_shared<Mesh>(std::vector<glm::vec3>{{-1, -1, -1}, {1, 1, 1}, {1, -1, 1}},
                                   std::vector<glm::vec3>{}, std::vector<std::uint32_t>{0, 1, 2}));
    object.GetTransform().SetLocalPosition({5, 0, 0});
    object.GetTransform().SetLocalScale({2, 1, 1});

    // The mesh spans -1 to 1 on x; scaling by 2 gives -2 to 2 and moving by 5 gives 3 to 7. The
    // other axes keep their extent.
    const Bounds bounds = renderer->WorldBounds();

    EXPECT_EQ(bounds.Min(), glm::vec3(3, -1, -1));
    EXPECT_EQ(bounds.Max(), glm::vec3(7, 1, 1));
    EXPECT_EQ(bounds.Center(), glm::vec3(5, 0, 0));
}

TEST(MeshTest, RefusesGeometryThatIsNotTriangles) {
    const std::vector<glm::vec3> three{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    struct Case {
        const char* fault;
        std::vector<glm::vec3> normals;
        std::vector<std::uint32_t> indices;
    };
    // With three positions the valid indices are 0 to 2. Normals may be left out, as the accepted
    // mesh below shows, but a single one for three positions is refused.
    const Case cases[] = {
            {"index beyond the positions", {}, {0, 1, 3}},
            {"index count not a multiple of 3", {}, {0, 1}},
            {"normals not one per position", {{0, 0, 1}}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Mesh(three, c.normals, c.indices), std::invalid_argument) << c.fault;
    }
    EXPECT_NO_THROW(Mesh(three, {}, {0, 1, 2}));
}

TEST(MeshTest, SubMeshesAreWholeTrianglesInsideTheIndices) {
    Mesh mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {0, 1, 2, 2, 1, 0});
    EXPECT_EQ(mesh.SubMeshes(), std::vector<Mesh::SubMesh>({{0, 6}}))
            << "new geometry is one sub-mesh";
    // Against six indices these run past the end, start at the end, start inside a triangle or
    // hold a part of one. In the last, 3 + 0xFFFFFFFD wraps round to 0 in 32 bits, so a range
    // check that added that way would let it through.
    const std::vector<Mesh::SubMesh> refused[] = {
            {{0, 9}}, {{6, 3}}, {{1, 3}}, {{0, 4}}, {{3, 0xFFFFFFFD}},
    };
    for (const auto& subMeshes : refused) {
        EXPECT_THROW(mesh.SetSubMeshes(subMeshes), std::invalid_argument)
                << subMeshes[0].indexStart << "+" << subMeshes[0].indexCount;
    }
    mesh.SetSubMeshes({{0, 3}, {3, 3}});
    EXPECT_EQ(mesh.SubMeshes().size(), 2U);
}

TEST(CameraTest, ViewportIsAFractionOfTheScreen) {
    GameObject object("Camera");
    Camera& camera = object.AddComponent<Camera>();
    Screen screen;
    screen.SetSize(540, 960);
    camera.SetViewport({0.0f, 0.25f, 1.0f, 0.75f});

    // On a 540 by 960 screen the lower edge is 0.25 * 960 = 240 and the height 0.75 * 960 = 720.
    // The aspect is that of the viewport, 540 / 720 = 0.75, not of the screen.
    EXPECT_EQ(camera.PixelRect(screen), (ViewportRect{0.0f, 240.0f, 540.0f, 720.0f}));
    EXPECT_FLOAT_EQ(camera.Aspect(screen), 0.75f);
}

TEST(CameraTest, ViewMatrixMapsTheCameraPositionToTheOrigin) {
    GameObject object("Camera");
    Camera& camera = object.AddComponent<Camera>();
    object.GetTransform().SetLocalPosition({0, 2, 10});
    object.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));

    const glm::vec4 eye = camera.ViewMatrix() * glm::vec4(0, 2, 10, 1);
    // A point one unit along Forward must land at z = -1, since view space looks down its negative
    // Z axis. This checks the rotation, which the eye position alone would not.
    const glm::vec4 ahead = camera.ViewMatrix() *
                            glm::vec4(glm::vec3(0, 2, 10) + object.GetTransform().Forward(), 1);

    EXPECT_NEAR(glm::length(glm::vec3(eye)), 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.z, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace tankyard::engine
