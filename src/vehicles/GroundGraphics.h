#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Renderer.h"
#include "engine/ui/Text.h"

namespace tankyard {

class ProgressController;

// The shown vehicle's build progress on the ground under it: a label ("52%") and a circle that
// fills clockwise. The circle lies on the ground of the 3D scene, under the vehicle, so it is a
// flat renderer whose material's "_FillAmount" the desktop draws as the filled share of a ring.
class GroundGraphics final : public engine::Component {
public:
    // The shader family and the property the desktop draws the circle with.
    static constexpr std::string_view PROGRESS_CIRCLE_SHADER = "progressCircle";
    static constexpr std::string_view FILL_AMOUNT_PROPERTY = "_FillAmount";

    // A child of parent lying flat at its origin: a square of the given half size, in which the
    // desktop draws the ring, and its own material. Set it as the progress circle.
    static engine::Renderer& CreateProgressCircle(engine::GameObject& parent, float radius);

    // Set in the scene.
    void SetProgressText(engine::Text* text) { progressText_ = text; }
    void SetProgressCircle(engine::Renderer* circle) { progressCircle_ = circle; }

protected:
    void Update() override;

private:
    void ShowProgress(float progress);

    engine::ObjectRef<engine::Text> progressText_;
    engine::ObjectRef<engine::Renderer> progressCircle_;
    engine::ObjectRef<ProgressController> progressController_;
};

}  // namespace tankyard
