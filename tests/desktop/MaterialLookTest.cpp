#include "desktop/MaterialLook.h"

#include "content/ContentFormat.h"
#include "vehicles/GroundGraphics.h"
#include "vehicles/VehicleTemplate.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tankyard {
namespace {

// The desktop cannot see the game's folders, so it spells the shader and property names the
// game writes once more; a name changed on one side only would draw surfaces wrongly without
// any error.
TEST(MaterialLook, ReadsTheNamesTheGameWrites) {
    const struct {
        std::string_view drawn;
        std::string_view written;
    } names[] = {
            {MaterialLook::BLUEPRINT_SHADER, ContentFormat::BLUEPRINT_SHADER},
            {MaterialLook::DISSOLVE_SHADER, ContentFormat::DISSOLVE_SHADER},
            {MaterialLook::PAINTED_SHADER, ContentFormat::PAINTED_SHADER},
            {MaterialLook::DISSOLVE_PROPERTY, ContentFormat::DISSOLVE_PROPERTY},
            {MaterialLook::GLOW_PROPERTY, ContentFormat::GLOW_PROPERTY},
            {MaterialLook::PROGRESS_CIRCLE_SHADER, GroundGraphics::PROGRESS_CIRCLE_SHADER},
            {MaterialLook::FILL_AMOUNT_PROPERTY, GroundGraphics::FILL_AMOUNT_PROPERTY},
            {MaterialLook::METALLIC_PROPERTY, VehicleTemplate::METALLIC_PROPERTY},
            {MaterialLook::ROUGHNESS_PROPERTY, VehicleTemplate::ROUGHNESS_PROPERTY},
            {MaterialLook::EMISSION_RED_PROPERTY, VehicleTemplate::EMISSION_RED_PROPERTY},
            {MaterialLook::EMISSION_GREEN_PROPERTY, VehicleTemplate::EMISSION_GREEN_PROPERTY},
            {MaterialLook::EMISSION_BLUE_PROPERTY, VehicleTemplate::EMISSION_BLUE_PROPERTY},
    };
    for (const auto& name : names) {
        EXPECT_EQ(name.drawn, name.written);
    }
}

}  // namespace
}  // namespace tankyard
