/*
 * Composes local position, rotation and scale into world values by walking up the parent chain on
 * each call; nothing is cached, so the cost grows with depth. The position and rotation setters go
 * the other way, taking the parent's world value out before they store a local one.
 */
#include "engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"

namespace tankyard::engine {

glm::mat4 Transform::LocalMatrix() const {
    const glm::mat4 translation = glm::translate(glm::mat4(1.0f), localPosition_);
    const glm::mat4 rotation = glm::mat4_cast(localRotation_);
    const glm::mat4 scale = glm::scale(glm::mat4(1.0f), localScale_);
    // Applied right to left: a point is scaled, then rotated, then moved, so the object's own
    // scale does not stretch its position.
    return translation * rotation * scale;
}

glm::mat4 Transform::WorldMatrix() const {
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const {
    return glm::vec3(WorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = ParentTransform();
    // Needs non-zero scales up the chain, since the parent matrix is inverted. Under an unrotated,
    // unscaled parent at x = 10, world x = 12 is stored as 2.
    localPosition_ =
            parent != nullptr
                    ? glm::vec3(glm::inverse(parent->WorldMatrix()) * glm::vec4(position, 1.0f))
                    : position;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = ParentTransform();
    localRotation_ = parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
}

glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(WorldMatrix() * glm::vec4(localPoint, 1.0f));
}

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_->Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

}  // namespace tankyard::engine
