/*
 * Picks a material set from the build stage and animates dissolve and glow on the renderer's own
 * copies. SetStage stores the stage and installs the set; for a part under construction it also
 * writes the dissolve and restarts the glow, which Update then lowers frame by frame. Every access
 * to the renderer goes through BoundRenderer.
 */
#include "vehicles/MaterialVehiclePart.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "content/ContentFormat.h"
#include "engine/World.h"

namespace tankyard {

const int MaterialVehiclePart::DISSOLVE_PROPERTY_ID =
        engine::Material::PropertyToID(ContentFormat::DISSOLVE_PROPERTY);
const int MaterialVehiclePart::DISSOLVE_GLOW_PROPERTY_ID =
        engine::Material::PropertyToID(ContentFormat::GLOW_PROPERTY);

MaterialVehiclePart::MaterialVehiclePart(int32_t id, tankyard::VehicleType vehicleType,
                                         std::vector<MaterialsContainer> stageMaterials,
                                         float minDissolve, float maxDissolve)
    : VehiclePart(id, vehicleType),
      stageMaterials_(std::move(stageMaterials)),
      minDissolve_(minDissolve),
      maxDissolve_(maxDissolve) {
    if (stageMaterials_.size() < 2) {
        throw std::invalid_argument("MaterialVehiclePart :: needs two material sets or more, has " +
                                    std::to_string(stageMaterials_.size()));
    }
}

const engine::MaterialList& MaterialVehiclePart::CurrentMaterials() const {
    return BoundRenderer().SharedMaterials();
}

void MaterialVehiclePart::SetCurrentMaterials(const engine::MaterialList& materials) {
    BoundRenderer().SetMaterials(materials);
}

// The stage is read back after the base call, so the stored value decides. With a count of 3,
// stage 0 shows the first set, 1 and 2 show set 1, and 3 or more the last. The count is tested
// first, so a part with no stages shows as finished.
void MaterialVehiclePart::SetStage(int32_t value) {
    VehiclePart::SetStage(value);
    const int32_t stage = Stage();
    if (stage >= StagesCount()) {
        SetCurrentMaterials(stageMaterials_.back());
    } else if (stage >= 1) {
        ShowUnderConstruction();
    } else {
        SetCurrentMaterials(stageMaterials_.front());
    }
}

// The set goes in before the dissolve is written, because installing it replaces the copies and
// would lose a value set earlier. Limits of -1 and 1 with a progress of 0.25 give -0.5.
void MaterialVehiclePart::ShowUnderConstruction() {
    SetCurrentMaterials(stageMaterials_[1]);
    const float dissolve = minDissolve_ + (maxDissolve_ - minDissolve_) * Progress();
    for (const auto& material : BoundRenderer().Materials()) {
        if (material->HasProperty(DISSOLVE_PROPERTY_ID)) {
            material->SetFloat(DISSOLVE_PROPERTY_ID, dissolve);
        }
    }
    fade_ = 1.0f;
}

void MaterialVehiclePart::Awake() {
    if (!modelRenderer_) {
        modelRenderer_ = GetComponent<engine::Renderer>();
    }
}

// Going through SetStage also restarts the glow for a part loaded while under construction.
void MaterialVehiclePart::Start() {
    SetStage(Stage());
}

// The glow falls at 1 / FADE_DURATION per second and rests at 0; a long frame must not leave a
// negative glow, which the dissolve shader would draw as a dark edge.
void MaterialVehiclePart::Update() {
    // The glow is written before it is lowered, so a flare is drawn at its full 1 first. Frames of
    // 0.1 seconds take off 0.4 each: 1, 0.6, 0.2, then 0.
    for (const auto& material : BoundRenderer().Materials()) {
        if (material->HasProperty(DISSOLVE_GLOW_PROPERTY_ID)) {
            material->SetFloat(DISSOLVE_GLOW_PROPERTY_ID, fade_);
        }
    }
    const auto frameSeconds = static_cast<float>(GetWorld().GetTime().DeltaSeconds());
    fade_ = std::max(0.0f, fade_ - frameSeconds / FADE_DURATION);
}

engine::Renderer& MaterialVehiclePart::BoundRenderer() const {
    engine::Renderer* renderer = modelRenderer_.Get();
    if (renderer == nullptr) {
        throw std::logic_error("MaterialVehiclePart :: part " + std::to_string(Id()) +
                               " has no renderer; give it one or put it on the renderer's object");
    }
    return *renderer;
}

}  // namespace tankyard
