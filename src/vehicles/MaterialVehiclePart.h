#pragma once

#include <vector>

#include "engine/ObjectRef.h"
#include "engine/Renderer.h"
#include "vehicles/MaterialsContainer.h"
#include "vehicles/VehiclePart.h"

namespace tankyard {

// A part drawn by one renderer whose materials follow the build stage: the first set while
// nothing is built, set 1 while under construction (dissolved in by the part's progress, with
// a glow that flares at each purchase and fades), the last set once finished.
class MaterialVehiclePart final : public VehiclePart {
public:
    // Seconds the build glow takes to fade from 1 to 0.
    static constexpr float FADE_DURATION = 0.25f;
    // Shader property ids of "_Progress" and "_GlowStrength".
    static const int DISSOLVE_PROPERTY_ID;
    static const int DISSOLVE_GLOW_PROPERTY_ID;

    // Set in the content. Throws std::invalid_argument with fewer than two material sets: a
    // part under construction shows set 1.
    MaterialVehiclePart(int32_t id, tankyard::VehicleType vehicleType,
                        std::vector<MaterialsContainer> stageMaterials, float minDissolve,
                        float maxDissolve);

    // Set in the content; without one the renderer on the same object is used.
    void SetModelRenderer(engine::Renderer* renderer) { modelRenderer_ = renderer; }
    [[nodiscard]] engine::Renderer* ModelRenderer() const { return modelRenderer_.Get(); }

    // The renderer's materials. Setting installs a fresh copy of each given material, so that
    // this part's property changes never reach the shared originals; the copies they replace
    // are let go.
    [[nodiscard]] const engine::MaterialList& CurrentMaterials() const;
    void SetCurrentMaterials(const engine::MaterialList& materials);

    // Stores the stage in the model and shows its material set. A stage at or beyond the count
    // shows the finished set.
    void SetStage(int32_t value) override;

protected:
    void Awake() override;
    // Shows the stored stage from the first frame on.
    void Start() override;
    void Update() override;

private:
    void ShowUnderConstruction();
    engine::Renderer& BoundRenderer() const;

    std::vector<MaterialsContainer> stageMaterials_;
    float minDissolve_;
    float maxDissolve_;
    engine::ObjectRef<engine::Renderer> modelRenderer_;
    float fade_ = 1.0f;
};

}  // namespace tankyard
