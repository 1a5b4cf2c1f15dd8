#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneLoadOperation.h"

namespace tankyard::engine {

class World;

// Fills a new scene with its objects.
using SceneBuilder = std::function<void(Scene&)>;

// Named scene builders and the loaded scenes, in load order. Loads are additive and
// asynchronous: a requested scene is built at the start of the next frame, all its objects are
// awakened and enabled, and their Start follows in that frame's start phase. The start-up scene
// cannot be unloaded.
class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;

    // Builds and loads a scene at once, as the start-up scene that stays loaded for the run.
    Scene* LoadStartupScene(std::string_view name);
    std::shared_ptr<const SceneLoadOperation> LoadSceneAsync(std::string_view name);
    // Unloads at the end of the current frame; every object of the scene is destroyed.
    void UnloadScene(Scene& scene);

    // The first loaded scene of that name.
    Scene* GetScene(std::string_view name) const;
    // The object at a path of names from a scene root ("Canvas/Shop/Buy"), inactive objects
    // included, searched in load order; nullptr when there is none.
    GameObject* FindAtPath(std::string_view path) const;
    std::size_t SceneCount() const { return scenes_.size(); }
    Scene& GetSceneAt(std::size_t index) const { return *scenes_.at(index); }
    Scene* StartupScene() const { return startupScene_; }
    // Where Instantiate puts objects without a parent: the start-up scene unless set otherwise.
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }

private:
    friend class World;

    Scene* BuildScene(std::string_view name);
    void ProcessPendingLoads();
    void ProcessPendingUnloads();
    // Destroys the objects (with their OnDisable and OnDestroy) and drops the scene.
    void DestroyScene(Scene& scene);
    void DestroyAllScenes();

    World& world_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::shared_ptr<SceneLoadOperation>> pendingLoads_;
    std::vector<Scene*> pendingUnloads_;
    Scene* startupScene_ = nullptr;
    Scene* activeScene_ = nullptr;
};

}  // namespace tankyard::engine
