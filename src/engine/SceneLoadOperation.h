#pragma once

#include <string>
#include <utility>

namespace tankyard::engine {

class Scene;

// The progress of one asynchronous scene load, shared by the scene manager and the caller.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName_; }
    // 0 while queued, 1 when done.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // The loaded scene; nullptr before it is done and when no scene of that name is registered.
    Scene* GetScene() const { return scene_; }

    void Complete(Scene* scene) {
        scene_ = scene;
        progress_ = 1.0f;
        done_ = true;
    }

private:
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    Scene* scene_ = nullptr;
};

}  // namespace tankyard::engine
