#pragma once

#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tankyard {

namespace engine {
class Material;
}

// The surfaces the desktop knows how to draw, by a material's shader name. The first three are
// the shader families of the vehicle packages (docs/content-format.md), the ring is the
// ground's progress circle; anything else is drawn plainly lit in its colour.
enum class SurfaceShader { Lit, Blueprint, Dissolve, Painted, ProgressCircle };

// What of a material decides how it is drawn: its family, colours and the float properties the
// shaders read. Two materials that look alike draw alike, which is what the frame reuse
// compares.
struct MaterialLook {
    static constexpr std::string_view BLUEPRINT_SHADER = "blueprint";
    static constexpr std::string_view DISSOLVE_SHADER = "dissolve";
    static constexpr std::string_view PAINTED_SHADER = "painted";
    static constexpr std::string_view PROGRESS_CIRCLE_SHADER = "progressCircle";

    static constexpr std::string_view DISSOLVE_PROPERTY = "_Progress";
    static constexpr std::string_view GLOW_PROPERTY = "_GlowStrength";
    static constexpr std::string_view FILL_AMOUNT_PROPERTY = "_FillAmount";
    static constexpr std::string_view METALLIC_PROPERTY = "_Metallic";
    static constexpr std::string_view ROUGHNESS_PROPERTY = "_Roughness";
    static constexpr std::string_view EMISSION_RED_PROPERTY = "_EmissionR";
    static constexpr std::string_view EMISSION_GREEN_PROPERTY = "_EmissionG";
    static constexpr std::string_view EMISSION_BLUE_PROPERTY = "_EmissionB";

    static MaterialLook Of(const engine::Material& material);

    SurfaceShader shader = SurfaceShader::Lit;
    glm::vec4 color{1.0F};
    float metallic = 0.0F;
    float roughness = 1.0F;
    glm::vec3 emission{0.0F};
    float dissolve = 0.0F;
    float glow = 0.0F;
    float fillAmount = 0.0F;

    bool operator==(const MaterialLook&) const = default;
};

}  // namespace tankyard
