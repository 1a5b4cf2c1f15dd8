/*
 * Condenses an engine material into the plain values that drawing depends on, choosing the surface
 * from the shader's name and reading the floats through property ids looked up beforehand. The
 * result is a copy, so it can be kept and compared after the material changes.
 */
#include "desktop/MaterialLook.h"

#include "engine/Material.h"

namespace tankyard {
namespace {

// The match is exact, including case; an unknown name falls through to Lit.
SurfaceShader ShaderOf(std::string_view name) {
    if (name == MaterialLook::BLUEPRINT_SHADER) {
        return SurfaceShader::Blueprint;
    }
    if (name == MaterialLook::DISSOLVE_SHADER) {
        return SurfaceShader::Dissolve;
    }
    if (name == MaterialLook::PAINTED_SHADER) {
        return SurfaceShader::Painted;
    }
    if (name == MaterialLook::PROGRESS_CIRCLE_SHADER) {
        return SurfaceShader::ProgressCircle;
    }
    return SurfaceShader::Lit;
}

// Resolved once: a frame reads these of every material it draws.
struct PropertyIds {
    int dissolve = engine::Material::PropertyToID(MaterialLook::DISSOLVE_PROPERTY);
    int glow = engine::Material::PropertyToID(MaterialLook::GLOW_PROPERTY);
    int fillAmount = engine::Material::PropertyToID(MaterialLook::FILL_AMOUNT_PROPERTY);
    int metallic = engine::Material::PropertyToID(MaterialLook::METALLIC_PROPERTY);
    int roughness = engine::Material::PropertyToID(MaterialLook::ROUGHNESS_PROPERTY);
    int emissionRed = engine::Material::PropertyToID(MaterialLook::EMISSION_RED_PROPERTY);
    int emissionGreen = engine::Material::PropertyToID(MaterialLook::EMISSION_GREEN_PROPERTY);
    int emissionBlue = engine::Material::PropertyToID(MaterialLook::EMISSION_BLUE_PROPERTY);
};

// The ids are looked up at the first call, not at program start, and C++ makes that initialisation
// happen once even with several threads.
const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

}  // namespace

MaterialLook MaterialLook::Of(const engine::Material& material) {
    const PropertyIds& ids = Ids();
    MaterialLook look;
    look.shader = ShaderOf(material.ShaderName());
    look.color = material.Color();
    look.metallic = material.GetFloat(ids.metallic);
    // Roughness has its own fallback: a material without the property counts as fully rough, 1,
    // the same as the field's default. The other floats take whatever GetFloat returns.
    look.roughness = material.HasProperty(ids.roughness) ? material.GetFloat(ids.roughness) : 1.0F;
    look.emission = {material.GetFloat(ids.emissionRed), material.GetFloat(ids.emissionGreen),
                     material.GetFloat(ids.emissionBlue)};
    look.dissolve = material.GetFloat(ids.dissolve);
    look.glow = material.GetFloat(ids.glow);
    look.fillAmount = material.GetFloat(ids.fillAmount);
    return look;
}

}  // namespace tankyard
