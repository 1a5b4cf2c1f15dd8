/*
 * Makes an instance of the template below the emitter, then clears its rotation and places it in
 * the requested space.
 */
#include "effects/SimpleEmitObject.h"

#include <glm/gtc/quaternion.hpp>

#include "effects/EffectPlacement.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

engine::GameObject* SimpleEmitObject::EmitInstance() {
    return EmitInstance(glm::vec3(0.0f), Space::Local);
}

engine::GameObject* SimpleEmitObject::EmitInstance(glm::vec3 position, Space space) {
    // The world is tested first, so an emitter outside one returns quietly without a wiring
    // report. An empty template is passed as null for IsWired to report.
    if (!IsInWorld() ||
        !engine::IsWired(*this, instanceTemplate_.IsEmpty() ? nullptr : &instanceTemplate_,
                         "the template of what it emits: set it with SetInstanceTemplate")) {
        return nullptr;
    }
    engine::GameObject& instance = GetWorld().Instantiate(instanceTemplate_, &GetGameObject());
    instance.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Placement comes after instantiation because both versions read the instance's parent.
    if (space == Space::World) {
        EffectPlacement::MoveToWorldPosition(instance, position);
    } else {
        EffectPlacement::MoveToLocalPosition(instance, position);
    }
    return &instance;
}

}  // namespace tankyard
