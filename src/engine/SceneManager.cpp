/*
 * Builds scenes from registered builders and owns them until they are destroyed. The start-up
 * scene is built at once, while asynchronous loads and unloads are queued until
 * ProcessPendingLoads and ProcessPendingUnloads run. Both kinds of load go through BuildScene;
 * removal goes through DestroyScene, which also updates the active and start-up pointers.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <exception>

#include "engine/World.h"

namespace tankyard::engine {

SceneManager::SceneManager(World& world) : world_(world) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

Scene* SceneManager::LoadStartupScene(std::string_view name) {
    if (startupScene_ != nullptr) {
        world_.GetLog().Warning("The start-up scene '" + startupScene_->Name() +
                                "' is loaded already; '" + std::string(name) + "' not loaded");
        return nullptr;
    }
    Scene* scene = BuildScene(name);
    // An unregistered name gives null here, so a later call may still load a start-up scene.
    startupScene_ = scene;
    if (scene != nullptr) {
        // Takes over even when another scene was active, whereas BuildScene only fills an empty
        // activeScene_.
        activeScene_ = scene;
    }
    return scene;
}

std::shared_ptr<const SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<SceneLoadOperation>(std::string(name));
    // Checked before queueing, so an unknown name returns an operation that is already done, with
    // a null scene.
    if (!IsRegistered(name)) {
        world_.GetLog().Error("Scene '" + std::string(name) + "' is not registered");
        operation->Complete(nullptr);
        return operation;
    }
    pendingLoads_.push_back(operation);
    return operation;
}

void SceneManager::UnloadScene(Scene& scene) {
    if (&scene == startupScene_) {
        world_.GetLog().Warning("The start-up scene '" + scene.Name() + "' stays loaded");
        return;
    }
    // A scene is queued once only; a second entry would make ProcessPendingUnloads use it after it
    // was destroyed.
    if (std::find(pendingUnloads_.begin(), pendingUnloads_.end(), &scene) ==
        pendingUnloads_.end()) {
        pendingUnloads_.push_back(&scene);
    }
}

Scene* SceneManager::GetScene(std::string_view name) const {
    const auto it = std::find_if(scenes_.begin(), scenes_.end(),
                                 [name](const auto& scene) { return scene->Name() == name; });
    return it != scenes_.end() ? it->get() : nullptr;
}

GameObject* SceneManager::FindAtPath(std::string_view path) const {
    // For "Hangar/Tank/Turret" the root is "Hangar" and the rest "Tank/Turret". Without a slash,
    // substr(0, npos) takes the whole path. A scene that has the root but not the rest does not
    // end the search; the next scene is tried.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& scene : scenes_) {
        GameObject* root = scene->FindRoot(rootName);
        if (root == nullptr) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        if (GameObject* found = root->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

Scene* SceneManager::BuildScene(std::string_view name) {
    const auto builder = builders_.find(name);
    if (builder == builders_.end()) {
        world_.GetLog().Error("Scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    scenes_.push_back(std::make_unique<Scene>(std::string(name), world_));
    // The reference survives growth of scenes_ if the builder causes another load, since the
    // vector holds pointers.
    Scene& scene = *scenes_.back();
    try {
        builder->second(scene);
    } catch (const std::exception& error) {
        world_.GetLog().Error("Scene '" + scene.Name() +
                              "' was built only in part: " + error.what());
    }
    // Done before MarkLoaded, so that an Awake run there already finds an active scene.
    if (activeScene_ == nullptr) {
        activeScene_ = &scene;
    }
    // Reached after a failed builder too: the objects made before the exception still join the
    // world.
    scene.MarkLoaded();
    return &scene;
}

void SceneManager::ProcessPendingLoads() {
    // Loads requested by the scenes being loaded now wait for the next frame.
    std::vector<std::shared_ptr<SceneLoadOperation>> loads;
    loads.swap(pendingLoads_);
    for (const auto& operation : loads) {
        // The operation is marked done only after BuildScene returns, so it still reads as
        // unfinished while the builder runs.
        operation->Complete(BuildScene(operation->SceneName()));
    }
}

void SceneManager::ProcessPendingUnloads() {
    std::vector<Scene*> unloads;
    unloads.swap(pendingUnloads_);
    for (Scene* scene : unloads) {
        DestroyScene(*scene);
    }
}

void SceneManager::DestroyAllScenes() {
    while (!scenes_.empty()) {
        DestroyScene(*scenes_.back());
    }
}

void SceneManager::DestroyScene(Scene& scene) {
    // Relies on DestroyNow taking the root out of the scene, as the loop ends only when none is
    // left. Roots added during the destruction are removed as well.
    while (scene.RootCount() > 0) {
        world_.DestroyNow(scene.GetRoot(0));
    }
    if (activeScene_ == &scene) {
        // Falls back to the start-up scene, or to none when that is the one being destroyed.
        activeScene_ = startupScene_ != &scene ? startupScene_ : nullptr;
    }
    if (startupScene_ == &scene) {
        startupScene_ = nullptr;
    }
    // Comes last because it frees the scene, after which the reference must not be used.
    std::erase_if(scenes_, [&scene](const auto& loaded) { return loaded.get() == &scene; });
}

}  // namespace tankyard::engine
