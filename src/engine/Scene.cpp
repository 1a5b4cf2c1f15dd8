/*
 * Owns a scene's root objects and brings them into the world. Roots added before MarkLoaded are
 * only stored; it joins them all and then refreshes each tree, while a root added later does both
 * at once in AddRoot.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/World.h"

namespace tankyard::engine {

Scene::Scene(std::string name, World& world) : name_(std::move(name)), world_(&world) {}

Scene::~Scene() = default;

GameObject& Scene::CreateRoot(std::string name) {
    return AddRoot(std::make_unique<GameObject>(std::move(name)));
}

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> root) {
    if (root == nullptr) {
        throw std::invalid_argument("AddRoot of no object");
    }
    // Stays valid after the move below, which transfers the pointer and not the object.
    GameObject& added = *root;
    added.parent_ = nullptr;
    added.scene_ = this;
    roots_.push_back(std::move(root));
    if (loaded_) {
        added.JoinWorld(world_);
        world_->RefreshTree(added);
    }
    return added;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    const auto it = std::find_if(roots_.begin(), roots_.end(),
                                 [name](const auto& root) { return root->Name() == name; });
    return it != roots_.end() ? it->get() : nullptr;
}

void Scene::MarkLoaded() {
    loaded_ = true;
    // Every object joins the world before the first Awake, so Awake can find all of them.
    for (const auto& root : roots_) {
        root->JoinWorld(world_);
    }
    // Walks a copy because an Awake may add a root and so reallocate roots_. Such a root is not
    // missed: loaded_ is already set, so AddRoot refreshes it itself.
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) {
        roots.push_back(root.get());
    }
    for (GameObject* root : roots) {
        world_->RefreshTree(*root);
    }
}

}  // namespace tankyard::engine
