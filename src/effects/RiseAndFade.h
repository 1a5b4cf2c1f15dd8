#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace tankyard {

// What a floating effect does over its animation's clip: its content rises by RISE pixels and
// its graphics fade from their own alpha to nothing. It reads the clip's normalised time each
// frame, so the effect moves with engine time, whatever the frame rate.
class RiseAndFade final : public engine::Component {
public:
    static constexpr float RISE = 90.0f;

    // Set by the effect's builder; they must live as long as the component.
    void SetAnimation(engine::Animation* animation) { anim_ = animation; }
    // The widget that rises, a child of the effect's root, which its placement moves.
    void SetContent(engine::RectTransform* content) { content_ = content; }
    void AddFadingGraphic(engine::Graphic* graphic);

protected:
    void Update() override;

private:
    struct Fading {
        engine::ObjectRef<engine::Graphic> graphic;
        float alpha;
    };

    engine::ObjectRef<engine::Animation> anim_;
    engine::ObjectRef<engine::RectTransform> content_;
    std::vector<Fading> fading_;
};

}  // namespace tankyard
