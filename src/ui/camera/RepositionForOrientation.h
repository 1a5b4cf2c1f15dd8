#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "ui/common/Placement.h"

namespace tankyard {

// Places the widget on the same object for the screen's orientation, every frame: at
// `landscapeRect` in landscape-left, at `portraitRect` otherwise. A placement holds the anchors
// and the pivot as well as the position and size, since a panel that moves from the bottom of
// a portrait screen to the side of a landscape one stretches along another edge.
class RepositionForOrientation final : public engine::Component {
public:
    // Set in the scene.
    RepositionForOrientation(const Placement& landscapeRect, const Placement& portraitRect)
        : landscapeRect_(landscapeRect), portraitRect_(portraitRect) {}

    [[nodiscard]] const Placement& LandscapeRect() const { return landscapeRect_; }
    [[nodiscard]] const Placement& PortraitRect() const { return portraitRect_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply(const Placement& placement);

    Placement landscapeRect_;
    Placement portraitRect_;
    engine::ObjectRef<engine::RectTransform> rectTransform_;
};

}  // namespace tankyard
