#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"

namespace tankyard {

// Shows a one-shot effect, such as a burst of cash for a reward: every emission makes a fresh
// object from the template, as a child of the emitter. The made object takes itself away again
// (a DestroyAfterAnimation on the template), so the emitter holds nothing.
class SimpleEmitObject final : public engine::Component {
public:
    // How EmitInstance reads its position.
    enum class Space { Local, World };

    // Set by the emitter's builder.
    void SetInstanceTemplate(engine::ObjectTemplate instance) {
        instanceTemplate_ = std::move(instance);
    }

    // At the emitter's own origin. Returns the made object; nullptr while the emitter is not in
    // a world, or has no template (a programming error: see engine::IsWired).
    engine::GameObject* EmitInstance();
    // At `position`, without rotation: in world space, keeping that world position under the
    // emitter, or as the position relative to the emitter.
    engine::GameObject* EmitInstance(glm::vec3 position, Space space);

private:
    engine::ObjectTemplate instanceTemplate_;
};

}  // namespace tankyard
