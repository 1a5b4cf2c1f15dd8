#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "engine/PointerEvent.h"
#include "engine/ResourceStore.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace tankyard::engine {

// The engine: scenes, time, the UTC clock, the log, input, audio output, resources and the
// frame loop. Each Step runs, in this order:
//
//   1. scene loads requested earlier (objects awakened and enabled);
//   2. resource requests of earlier frames are answered;
//   3. the queued pointer events go to the input dispatcher;
//   4. Start of every component enabled since the last start phase;
//   5. Update of every live component;
//   6. routines whose wait is over resume;
//   7. objects and components passed to Destroy are destroyed, scenes unloaded.
//
// Components enabled during steps 4 to 7, by another component's Start too, start in the next
// frame; those enabled earlier in the frame start in it. An exception escaping a component or
// routine is logged with the component's type and object name, and the frame goes on.
// Everything runs on the thread that calls Step.
class World {
public:
    explicit World(std::unique_ptr<Clock> clock = nullptr);
    // Destroys every scene as an unload does: live components get OnDisable, awakened ones
    // OnDestroy, so they can unsubscribe from anything that outlives the world.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Step(double deltaSeconds);

    const Time& GetTime() const { return time_; }
    const Clock& GetClock() const { return *clock_; }
    // Its repeated lines are counted by engine time.
    Log& GetLog() { return log_; }
    Screen& GetScreen() { return screen_; }
    SceneManager& GetScenes() { return scenes_; }
    const SceneManager& GetScenes() const { return scenes_; }
    ResourceStore& GetResources() { return resources_; }
    AudioOutput& GetAudioOutput() { return *audioOutput_; }
    // Replaces the output. Voices do not carry over to the new output, so set it before anything
    // plays. nullptr restores the silent default.
    void SetAudioOutput(std::unique_ptr<AudioOutput> output);

    void QueuePointerEvent(const PointerEvent& event);
    void SetInputDispatcher(InputDispatcher dispatcher) {
        inputDispatcher_ = std::move(dispatcher);
    }

    // Pausing stops engine time and the frame delta; both notify every live component at once.
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return time_.IsPaused(); }
    void SetApplicationFocus(bool hasFocus);
    bool HasApplicationFocus() const { return hasFocus_; }

    // Builds the template and attaches the new tree as the last child of parent, or as a root of
    // the active scene when parent is nullptr. Its components are awake and enabled on return.
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr);
    // The same, returning the component of type T on the new root (nullptr if it has none).
    template <typename T>
    T* Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr);

    // Queues destruction at the end of the current frame (or of the next one, when called
    // between frames). The object's children go with it. Until then it stays usable.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Lookups among the loaded scenes, in load order and depth first. Objects and components
    // queued for destruction are skipped.
    template <typename T>
    T* FindObjectOfType(IncludeInactive include = IncludeInactive::No) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(IncludeInactive include = IncludeInactive::No) const;
    // An active object by name, or by a path of names from a scene root ("Canvas/Shop/Buy").
    GameObject* FindObject(std::string_view nameOrPath) const;

    RoutineScheduler& GetRoutines() { return routines_; }

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;

    // Visits every component of the loaded scenes until visit returns true.
    template <typename Visit>
    void VisitComponents(IncludeInactive include, Visit&& visit) const;

    static GameObject* FindActiveNamed(const GameObject& root, std::string_view name);
    static GameObject* FindActiveAtPath(const GameObject& root, std::string_view rootName,
                                        std::string_view pathBelowRoot);

    // Brings a component's state in line with its object: Awake on first activity, OnEnable or
    // OnDisable when its live state changes.
    void RefreshComponent(Component& component);
    // RefreshComponent for every component below the object, parents first.
    void RefreshTree(GameObject& object);
    void AddToFrameList(Component& component);
    void RemoveFromFrameList(Component& component);

    void DispatchInput();
    void RunStarts();
    void RunUpdates();
    void DestroyQueued();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    // The two halves of a component's destruction: stop its routines and run OnDisable if it is
    // live; then OnDestroy if it was awakened. The caller frees it afterwards.
    void Retire(Component& component);
    void Finalize(Component& component);
    void CompactFrameLists();
    // Runs notify on every live component that is still live when its turn comes.
    template <typename Notify>
    void NotifyLiveComponents(const char* callbackName, Notify notify);

    // Runs one callback of a component, logging what it throws.
    template <typename Callback>
    void Guard(Component& component, const char* callbackName, Callback&& callback);
    void LogException(const Component& component, const char* callbackName, std::string_view what);

    std::unique_ptr<Clock> clock_;
    Log log_;
    Time time_;
    Screen screen_;
    std::unique_ptr<AudioOutput> audioOutput_;
    ResourceStore resources_;
    RoutineScheduler routines_;
    bool hasFocus_ = true;

    InputDispatcher inputDispatcher_;
    std::vector<PointerEvent> queuedInput_;
    std::vector<PointerEvent> dispatchingInput_;

    // Live components: not yet started ones wait in pendingStarts_, started ones are in updates_.
    // Leaving a list nulls the slot; slots are compacted at the end of the frame.
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> updates_;

    std::vector<ObjectRef<GameObject>> destroyObjects_;
    std::vector<ObjectRef<Component>> destroyComponents_;

    // Last, so that scenes go first and their components still find the services above.
    SceneManager scenes_;
};

template <typename T>
T* World::Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent) {
    return Instantiate(objectTemplate, parent).template GetComponent<T>();
}

template <typename Visit>
void World::VisitComponents(IncludeInactive include, Visit&& visit) const {
    for (std::size_t s = 0; s < scenes_.SceneCount(); ++s) {
        const Scene& scene = scenes_.GetSceneAt(s);
        if (!scene.IsLoaded()) {
            continue;
        }
        for (std::size_t r = 0; r < scene.RootCount(); ++r) {
            const bool stop = scene.GetRoot(r).VisitTree(include, [&](const GameObject& object) {
                if (object.IsDestroyRequested()) {
                    return false;
                }
                for (const auto& component : object.components_) {
                    if (!component->IsDestroyRequested() && visit(*component)) {
                        return true;
                    }
                }
                return false;
            });
            if (stop) {
                return;
            }
        }
    }
}

template <typename T>
T* World::FindObjectOfType(IncludeInactive include) const {
    T* found = nullptr;
    VisitComponents(include, [&](Component& component) {
        found = dynamic_cast<T*>(&component);
        return found != nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(IncludeInactive include) const {
    std::vector<T*> found;
    VisitComponents(include, [&](Component& component) {
        if (auto* match = dynamic_cast<T*>(&component)) {
            found.push_back(match);
        }
        return false;
    });
    return found;
}

}  // namespace tankyard::engine
