/*
 * Builds a new world for each case, with a turned camera and a rig that follows it, and compares
 * the rig's rotation after one frame with a plain turn about the vertical.
 */
#include "vehicles/LightRig.h"

#include <gtest/gtest.h>

#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/HeadlessWorld.h"

namespace tankyard {
namespace {

glm::quat Turn(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

TEST(LightRig, TurnsAboutTheVerticalByTheCameraYawPlusItsOffset) {
    struct Case {
        float yaw;
        float pitch;
        // The rig's own when not given.
        std::optional<float> offset;
        float expectedYaw;
    };
    // The sum wraps at a full turn: 300 + 90 = 390, which is 30. The first row sets no offset, so
    // the rig's own must be 90 to get from 30 to 120.
    const Case cases[] = {
            {30, 0, std::nullopt, 120},
            {30, 40, 90, 120},
            {300, 15, 90, 30},
            {0, 60, 0, 0},
    };
    const glm::vec3 up(0, 1, 0);
    for (const Case& c : cases) {
        engine::HeadlessWorld headless;
        headless.RegisterScene("GAME", [&c, &up](engine::Scene& scene) {
            engine::GameObject& camera = scene.CreateRoot("Camera");
            // The pitch is applied inside the yaw, so it tilts the camera about its own side axis
            // and leaves its heading alone.
            camera.GetTransform().SetRotation(Turn(c.yaw, up) * Turn(-c.pitch, glm::vec3(1, 0, 0)));
            auto& rig = scene.CreateRoot("LightRig").AddComponent<LightRig>();
            rig.SetCameraTransform(&camera);
            if (c.offset) {
                rig.SetOffset(*c.offset);
            }
        });
        headless.LoadScene("GAME");
        headless.Step();
        const glm::quat turned = headless.Find("LightRig")->GetTransform().Rotation();
        const glm::quat expected = Turn(c.expectedYaw, up);
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(turned, expected)), 1.0f, 1e-5f)
                << "camera yaw " << c.yaw << " pitch " << c.pitch << " offset "
                << c.offset.value_or(90) << ": rig yaw " << LightRig::YawDegrees(turned);
    }
}

}  // namespace
}  // namespace tankyard
