#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tankyard::engine {

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent. The world matrix is
// composed on request from the chain of parents, so moving a parent moves every child with it.
// Axes follow OpenGL: +Y up, a camera looks down its -Z axis.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position) { localPosition_ = position; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation) { localRotation_ = rotation; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) { localScale_ = scale; }

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;

    glm::vec3 Position() const;
    // Sets the local position that puts the object at this world position under its parent.
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);

    glm::vec3 Forward() const;  // world -Z of this object
    glm::vec3 Up() const;
    glm::vec3 Right() const;

    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;

private:
    const Transform* ParentTransform() const;

    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace tankyard::engine
