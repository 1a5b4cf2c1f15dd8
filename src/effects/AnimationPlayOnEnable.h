#pragma once

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace tankyard {

// Plays an animation from its start every time its object is shown: a window's entrance, or a
// flourish on a widget that comes and goes.
class AnimationPlayOnEnable final : public engine::Component {
public:
    // The animation to play; without one, the Animation on the same object.
    void SetAnimation(engine::Animation* animation) { anim_ = animation; }

protected:
    void OnEnable() override;

private:
    engine::ObjectRef<engine::Animation> anim_;
};

}  // namespace tankyard
