/*
 * Maintains the tree of game objects. Each placed object is owned by one list, either its parent's
 * children or its scene's roots, while the parent, scene and world pointers are plain back links
 * that must be kept in step with that list. Operations that alter activity or placement update
 * these links first and then ask the world to refresh, so the world works on a finished tree.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Scene.h"
#include "engine/World.h"

namespace tankyard::engine {

GameObject::GameObject(std::string name)
    : name_(std::move(name)), transform_(*this), lifetime_(std::make_shared<const bool>(true)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    // The walk starts at the object itself, so one inactive object switches off its whole subtree
    // without changing the descendants' own flags.
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (!object->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    if (world_ != nullptr) {
        world_->RefreshTree(*this);
    }
}

Scene* GameObject::GetScene() const {
    // Only the root's scene pointer is consulted; one held further down the tree does not count.
    const GameObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return root->scene_;
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    if (child == nullptr) {
        throw std::invalid_argument("AddChild of no object");
    }
    // Taken before the move empties the pointer; the object itself stays at the same address.
    GameObject& added = *child;
    added.parent_ = this;
    added.scene_ = nullptr;
    children_.push_back(std::move(child));
    // The whole subtree must know its world before the refresh, since that can wake components
    // which call GetWorld.
    added.JoinWorld(world_);
    if (world_ != nullptr) {
        world_->RefreshTree(added);
    }
    return added;
}

GameObject& GameObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<GameObject>(std::move(name)));
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) {
        return;
    }
    // Starting at the new parent also catches an object being put under itself. A cycle would make
    // the subtree own itself and the walks up to the root endless.
    for (const GameObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == this) {
            throw std::logic_error("'" + name_ + "' cannot become a child of its own descendant");
        }
    }
    if (parent != nullptr && parent->world_ != world_) {
        throw std::logic_error("'" + name_ + "' cannot move to another world");
    }
    // The scene lookup and the checks come before detaching, so a refused move leaves the tree as
    // it was.
    Scene* scene = GetScene();
    if (parent == nullptr && scene == nullptr) {
        throw std::logic_error("'" + name_ + "' has no scene to become a root of");
    }
    // Must run while parent_ still names the old parent, because the owning list is found through
    // it. Until it is added to the new list, self is the object's only owner.
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (parent != nullptr) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        scene_ = scene;
        scene->roots_.push_back(std::move(self));
    }
    if (world_ != nullptr) {
        world_->RefreshTree(*this);
    }
}

std::size_t GameObject::SiblingIndex() const {
    const auto& siblings = OwnerList();
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = OwnerList();
    const std::size_t current = SiblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap. An index past the end means
    // the last place.
    const std::size_t target = std::min(index, siblings.size() - 1);
    auto first = siblings.begin();
    // Rotating only the span between both places keeps the other siblings in order. In A B C D,
    // moving D to 1 gives A D B C; moving A to 2 gives B C A D.
    if (target < current) {
        std::rotate(first + static_cast<std::ptrdiff_t>(target),
                    first + static_cast<std::ptrdiff_t>(current),
                    first + static_cast<std::ptrdiff_t>(current) + 1);
    } else {
        std::rotate(first + static_cast<std::ptrdiff_t>(current),
                    first + static_cast<std::ptrdiff_t>(current) + 1,
                    first + static_cast<std::ptrdiff_t>(target) + 1);
    }
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(OwnerList().size() - 1);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        // Each segment is matched against direct children only, and the first match is final: if
        // the rest of the path fails there, a later sibling of the same name is not tried.
        const std::string_view segment = path.substr(0, slash);
        const auto& children = current->children_;
        const auto it =
                std::find_if(children.begin(), children.end(),
                             [segment](const auto& child) { return child->name_ == segment; });
        if (it == children.end()) {
            return nullptr;
        }
        current = it->get();
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // Still being at the start means the path was empty, which finds nothing rather than this
    // object.
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& attached = *component;
    // The owner is set before the refresh, which may run component code that uses it. Outside a
    // world, the component waits for its object to join one.
    attached.gameObject_ = this;
    components_.push_back(std::move(component));
    if (world_ != nullptr) {
        world_->RefreshComponent(attached);
    }
    return attached;
}

void GameObject::JoinWorld(World* world) {
    world_ = world;
    for (const auto& child : children_) {
        child->JoinWorld(world);
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() {
    // as_const selects the const overload; without it this function would call itself forever.
    return const_cast<std::vector<std::unique_ptr<GameObject>>&>(std::as_const(*this).OwnerList());
}

const std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() const {
    if (parent_ != nullptr) {
        return parent_->children_;
    }
    if (scene_ != nullptr) {
        return scene_->roots_;
    }
    throw std::logic_error("'" + name_ + "' has no parent and no scene");
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = OwnerList();
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& sibling) { return sibling.get() == this; });
    // Ownership is moved out before the erase, which would otherwise destroy the object. The
    // caller must keep the result for the same reason.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

}  // namespace tankyard::engine
