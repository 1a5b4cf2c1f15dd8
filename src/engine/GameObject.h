#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Transform.h"

namespace tankyard::engine {

class Scene;
class World;

// Whether a lookup also visits objects that are inactive in the hierarchy.
enum class IncludeInactive { No, Yes };

// A node of the scene tree: a name, an active flag, a transform, owned components and owned
// children in sibling order.
//
// An object is active in the hierarchy when it and all its ancestors are active. Objects built
// by a template or scene builder are detached (in no world) until they are attached under a
// parent or scene root in a world; attaching awakens and enables their components.
class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Deactivating disables every live component below (OnDisable) and stops their routines;
    // activating awakens and enables them again.
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    World* GetWorld() const { return world_; }
    // The scene of the root ancestor, or nullptr for detached objects.
    Scene* GetScene() const;
    bool IsDestroyRequested() const { return destroyRequested_; }
    LifetimeToken GetLifetimeToken() const { return lifetime_; }

    // Hierarchy. Children are owned; sibling order is the order of the list.
    GameObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& GetChild(std::size_t index) const { return *children_.at(index); }
    // Adds a detached object as the last child; it joins this object's world.
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    GameObject& CreateChild(std::string name);
    // Moves this object under another parent in the same world, as its last child; nullptr makes
    // it a root of its scene. Its active state in the hierarchy follows the new parent.
    void SetParent(GameObject* parent);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The descendant at a path of child names such as "Panel/Buttons/Ok", inactive ones included;
    // nullptr when a segment has no match. With several children of one name the first wins.
    GameObject* Find(std::string_view path) const;

    // Adds a component. On an object active in a world it is awakened and enabled before this
    // returns; its Start follows in the next start phase.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Depth first, this object first.
    template <typename T>
    T* GetComponentInChildren(IncludeInactive include = IncludeInactive::No) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(IncludeInactive include = IncludeInactive::No) const;

    std::size_t ComponentCount() const { return components_.size(); }
    Component& GetComponentAt(std::size_t index) const { return *components_.at(index); }

private:
    friend class Scene;
    friend class World;

    Component& AttachComponent(std::unique_ptr<Component> component);
    // Visits this object and its descendants depth first; stops when visit returns true.
    template <typename Visit>
    bool VisitTree(IncludeInactive include, Visit&& visit) const;
    void JoinWorld(World* world);
    std::unique_ptr<GameObject> DetachFromOwner();
    std::vector<std::unique_ptr<GameObject>>& OwnerList();
    const std::vector<std::unique_ptr<GameObject>>& OwnerList() const;

    std::string name_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots of a scene only
    World* world_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    LifetimeToken lifetime_;
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    return static_cast<T&>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <typename Visit>
bool GameObject::VisitTree(IncludeInactive include, Visit&& visit) const {
    if (include == IncludeInactive::No && !activeSelf_) {
        return false;
    }
    if (visit(*this)) {
        return true;
    }
    for (const auto& child : children_) {
        if (child->VisitTree(include, visit)) {
            return true;
        }
    }
    return false;
}

template <typename T>
T* GameObject::GetComponentInChildren(IncludeInactive include) const {
    if (include == IncludeInactive::No && !ActiveInHierarchy()) {
        return nullptr;
    }
    T* found = nullptr;
    VisitTree(include, [&](const GameObject& object) {
        for (const auto& component : object.components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found = match;
                return true;
            }
        }
        return false;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(IncludeInactive include) const {
    std::vector<T*> found;
    if (include == IncludeInactive::No && !ActiveInHierarchy()) {
        return found;
    }
    VisitTree(include, [&](const GameObject& object) {
        for (const auto& component : object.components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        return false;
    });
    return found;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace tankyard::engine
