#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace tankyard::engine {

class World;

// A loaded scene: a name and its root objects. While its builder runs the scene is not yet in
// the world, so the objects it creates stay asleep until the whole scene exists.
class Scene {
public:
    Scene(std::string name, World& world);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // True once its builder has run and its objects have joined the world.
    bool IsLoaded() const { return loaded_; }

    GameObject& CreateRoot(std::string name);
    GameObject& AddRoot(std::unique_ptr<GameObject> root);
    std::size_t RootCount() const { return roots_.size(); }
    GameObject& GetRoot(std::size_t index) const { return *roots_.at(index); }
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class World;

    void MarkLoaded();

    std::string name_;
    World* world_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace tankyard::engine
