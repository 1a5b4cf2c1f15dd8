/*
 * Builds a flat progress circle and keeps it and a percentage label up to date. Each frame Update
 * finds the controller if it has none yet, asks it for the current share and hands that to
 * ShowProgress.
 */
#include "vehicles/GroundGraphics.h"

#include <memory>
#include <string>

#include "engine/World.h"
#include "vehicles/ProgressController.h"

namespace tankyard {

engine::Renderer& GroundGraphics::CreateProgressCircle(engine::GameObject& parent, float radius) {
    engine::GameObject& object = parent.CreateChild("ProgressCircle");
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    // The index order makes both triangles face up, like the normals. With radius 2 the first has
    // edges (4, 0, 4) and (4, 0, 0), whose cross product is (0, 16, 0).
    auto mesh = std::make_shared<engine::Mesh>(std::vector<glm::vec3>{{-radius, 0, -radius},
                                                                      {radius, 0, -radius},
                                                                      {radius, 0, radius},
                                                                      {-radius, 0, radius}},
                                               std::vector<glm::vec3>{up, up, up, up},
                                               std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
    mesh->SetName("Progress Circle");
    auto material = std::make_shared<engine::Material>("Progress Circle",
                                                       std::string(PROGRESS_CIRCLE_SHADER));
    material->SetFloat(FILL_AMOUNT_PROPERTY, 0.0f);
    auto& renderer = object.AddComponent<engine::Renderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetMaterials({material});
    return renderer;
}

// The controller is looked for until there is one, so the ground may be built before it.
void GroundGraphics::Update() {
    if (!progressController_) {
        progressController_ =
                GetWorld().FindObjectOfType<ProgressController>(engine::IncludeInactive::Yes);
    }
    if (progressController_) {
        ShowProgress(progressController_->Progress());
    }
}

// Label and circle are each optional. The cast drops the fraction, so 0.999 reads "99%" and only a
// full 1 reads "100%", while the circle gets the exact value.
void GroundGraphics::ShowProgress(float progress) {
    if (progressText_) {
        progressText_->SetText(std::to_string(static_cast<int>(progress * 100.0f)) + "%");
    }
    if (progressCircle_) {
        for (const auto& material : progressCircle_->Materials()) {
            material->SetFloat(FILL_AMOUNT_PROPERTY, progress);
        }
    }
}

}  // namespace tankyard
