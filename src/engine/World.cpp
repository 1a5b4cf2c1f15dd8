/*
 * Drives components through their life cycle, frame by frame. RefreshTree and RefreshComponent
 * bring them to life and put them in one of two frame lists; RunStarts moves them from
 * pendingStarts_ to updates_, where RunUpdates finds them. The lists hold raw pointers, so Retire
 * has to take a component out before it is freed. During a frame slots are nulled, not erased,
 * which lets callbacks enable or disable components while a list is walked by index. Component
 * callbacks run through Guard, so one that throws does not end the frame.
 */
#include "engine/World.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/NullAudioOutput.h"
#include "engine/SystemClock.h"

namespace tankyard::engine {

// Members are built in declaration order, so log_ and time_ exist before resources_ and routines_
// are given them, and scenes_ comes last. A null clock selects the system clock.
World::World(std::unique_ptr<Clock> clock)
    : clock_(clock != nullptr ? std::move(clock) : std::make_unique<SystemClock>()),
      audioOutput_(std::make_unique<NullAudioOutput>()),
      resources_(log_),
      routines_(time_, log_),
      scenes_(*this) {
    // Engine time never goes back, unlike the UTC clock, which the player may set.
    log_.SetTimeSource([this] { return time_.ElapsedTicks(); });
}

World::~World() {
    // Done in the body, while every member still exists: tearing down components uses the
    // routines, the log and the frame lists.
    scenes_.DestroyAllScenes();
}

void World::SetAudioOutput(std::unique_ptr<AudioOutput> output) {
    audioOutput_ = output != nullptr ? std::move(output) : std::make_unique<NullAudioOutput>();
}

void World::Step(double deltaSeconds) {
    // A paused frame still runs every step below, Update included, with a delta of 0.
    time_.BeginFrame(deltaSeconds);
    scenes_.ProcessPendingLoads();
    resources_.CompletePending();
    DispatchInput();
    RunStarts();
    RunUpdates();
    routines_.ResumeDue();
    audioOutput_->AdvanceFrame(time_.DeltaSeconds());
    DestroyQueued();
    // Has to follow the steps above, which keep slot indexes and rely on them staying put.
    CompactFrameLists();
}

void World::QueuePointerEvent(const PointerEvent& event) {
    queuedInput_.push_back(event);
}

void World::SetApplicationPaused(bool paused) {
    if (paused == time_.IsPaused()) {
        return;
    }
    // Switched before the callbacks, so they already see the new state and a delta source that
    // agrees with it.
    time_.SetPaused(paused);
    NotifyLiveComponents("OnApplicationPause",
                         [paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::SetApplicationFocus(bool hasFocus) {
    if (hasFocus == hasFocus_) {
        return;
    }
    hasFocus_ = hasFocus;
    NotifyLiveComponents("OnApplicationFocus", [hasFocus](Component& component) {
        component.OnApplicationFocus(hasFocus);
    });
}

GameObject& World::Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent) {
    if (parent != nullptr && parent->GetWorld() != this) {
        throw std::logic_error("Instantiate under '" + parent->Name() +
                               "', which is not in this world");
    }
    // Both checks come before Build, so a rejected call has created no objects.
    Scene* scene = scenes_.ActiveScene();
    if (parent == nullptr && scene == nullptr) {
        throw std::logic_error("Instantiate without a parent needs a loaded scene");
    }
    std::unique_ptr<GameObject> root = objectTemplate.Build();
    return parent != nullptr ? parent->AddChild(std::move(root)) : scene->AddRoot(std::move(root));
}

void World::Destroy(GameObject& object) {
    if (object.GetWorld() != this) {
        log_.Warning("Destroy of '" + object.Name() + "', which is not in this world, ignored");
        return;
    }
    // The flag keeps the object from being queued twice and hides it from the lookups at once,
    // although it is destroyed later.
    if (!object.destroyRequested_) {
        object.destroyRequested_ = true;
        destroyObjects_.emplace_back(object);
    }
}

void World::Destroy(Component& component) {
    if (!component.IsInWorld() || &component.GetWorld() != this) {
        log_.Warning("Destroy of a " + component.TypeName() +
                     " that is not in this world, ignored");
        return;
    }
    if (!component.destroyRequested_) {
        component.destroyRequested_ = true;
        destroyComponents_.emplace_back(component);
    }
}

GameObject* World::FindObject(std::string_view nameOrPath) const {
    // A path is split at its first slash: "Canvas/Shop/Buy" needs a root named "Canvas" and then
    // looks for "Shop/Buy" below it. Without a slash, the whole tree under each root is searched
    // for the name.
    const std::size_t slash = nameOrPath.find('/');
    for (std::size_t s = 0; s < scenes_.SceneCount(); ++s) {
        const Scene& scene = scenes_.GetSceneAt(s);
        for (std::size_t r = 0; r < scene.RootCount() && scene.IsLoaded(); ++r) {
            GameObject* found =
                    slash == std::string_view::npos
                            ? FindActiveNamed(scene.GetRoot(r), nameOrPath)
                            : FindActiveAtPath(scene.GetRoot(r), nameOrPath.substr(0, slash),
                                               nameOrPath.substr(slash + 1));
            if (found != nullptr) {
                return found;
            }
        }
    }
    return nullptr;
}

GameObject* World::FindActiveNamed(const GameObject& root, std::string_view name) {
    const GameObject* found = nullptr;
    root.VisitTree(IncludeInactive::No, [&](const GameObject& object) {
        if (object.Name() == name && !object.IsDestroyRequested()) {
            found = &object;
        }
        return found != nullptr;
    });
    return const_cast<GameObject*>(found);
}

GameObject* World::FindActiveAtPath(const GameObject& root, std::string_view rootName,
                                    std::string_view pathBelowRoot) {
    if (root.Name() != rootName) {
        return nullptr;
    }
    GameObject* found = root.Find(pathBelowRoot);
    const bool usable =
            found != nullptr && found->ActiveInHierarchy() && !found->IsDestroyRequested();
    return usable ? found : nullptr;
}

void World::RefreshComponent(Component& component) {
    GameObject& object = *component.gameObject_;
    if (object.GetWorld() != this || component.destroyed_) {
        return;
    }
    const bool objectActive = object.ActiveInHierarchy();
    if (objectActive && !component.awakened_) {
        // Set before the call, so a refresh made from within Awake does not run Awake again. It
        // stays set when Awake throws, so there is no second try.
        component.awakened_ = true;
        Guard(component, "Awake", [&] { component.Awake(); });
    }
    // Awake may have disabled the component or deactivated the object, so the state is read again.
    const bool stillActive = object.ActiveInHierarchy();
    const bool shouldLive = component.enabled_ && stillActive && !component.destroyed_;
    // Routines end when the object becomes inactive; disabling just the component leaves them
    // running.
    if (!stillActive) {
        routines_.StopAll(component);
    }
    if (shouldLive && !component.live_) {
        // The flag and the list slot are in place before OnEnable runs, so a refresh from within
        // it finds a live component it can properly take out again.
        component.live_ = true;
        AddToFrameList(component);
        Guard(component, "OnEnable", [&] { component.OnEnable(); });
    } else if (!shouldLive && component.live_) {
        component.live_ = false;
        RemoveFromFrameList(component);
        Guard(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void World::RefreshTree(GameObject& object) {
    // Walked by index with the size read on each pass, so a callback that adds components
    // invalidates no iterator and the new ones are reached too.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        RefreshComponent(*object.components_[i]);
    }
    // Callbacks may reorder or move children; objects are freed only at the end of the frame, so
    // the pointers stay valid.
    std::vector<GameObject*> children;
    children.reserve(object.children_.size());
    for (const auto& child : object.children_) {
        children.push_back(child.get());
    }
    for (GameObject* child : children) {
        // An earlier sibling's callback may have moved this child elsewhere or deactivated it, so
        // both are checked at its turn.
        if (child->parent_ == &object && child->activeSelf_) {
            RefreshTree(*child);
        }
    }
}

// The slot index is stored on the component, so leaving a list needs no search. Adding and
// removing both choose the list by started_, so that flag may change only together with a move
// between the lists.
void World::AddToFrameList(Component& component) {
    auto& list = component.started_ ? updates_ : pendingStarts_;
    component.frameListIndex_ = list.size();
    list.push_back(&component);
}

void World::RemoveFromFrameList(Component& component) {
    auto& list = component.started_ ? updates_ : pendingStarts_;
    list[component.frameListIndex_] = nullptr;
}

void World::DispatchInput() {
    // The swap leaves queuedInput_ empty, so events queued by the dispatcher itself wait for the
    // next frame instead of growing the batch being read.
    dispatchingInput_.swap(queuedInput_);
    if (inputDispatcher_ && !dispatchingInput_.empty()) {
        try {
            inputDispatcher_(dispatchingInput_);
        } catch (const std::exception& error) {
            log_.Error(std::string("Exception in the input dispatcher: ") + error.what());
        } catch (...) {
            log_.Error("Exception in the input dispatcher: unknown exception");
        }
    }
    // Also reached without a dispatcher, where the events are dropped rather than piling up, and
    // after an exception, so the next swap hands over an empty buffer.
    dispatchingInput_.clear();
}

void World::RunStarts() {
    // Components enabled by a Start wait for the next frame's start phase.
    const std::size_t count = pendingStarts_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = pendingStarts_[i];
        if (component == nullptr) {
            continue;
        }
        // The move to updates_ is complete before Start runs, so a Start that disables its own
        // component clears the right slot. RunUpdates comes later in Step, so the component
        // normally gets its first Update in this same frame.
        pendingStarts_[i] = nullptr;
        component->started_ = true;
        AddToFrameList(*component);
        Guard(*component, "Start", [component] { component->Start(); });
    }
}

void World::RunUpdates() {
    // The count is fixed first: with 3 slots, a started component enabled again by an Update lands
    // at index 3 and waits for the next frame. Slots are read at their turn, so one nulled by an
    // earlier Update is skipped.
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = updates_[i]) {
            Guard(*component, "Update", [component] { component->Update(); });
        }
    }
}

void World::DestroyQueued() {
    // Destroy calls made by OnDisable or OnDestroy below are carried out at the end of the next
    // frame, so a chain of them cannot keep this frame from ending.
    std::vector<ObjectRef<Component>> components;
    components.swap(destroyComponents_);
    for (const auto& component : components) {
        if (Component* alive = component.Get()) {
            DestroyNow(*alive);
        }
    }
    std::vector<ObjectRef<GameObject>> objects;
    objects.swap(destroyObjects_);
    for (const auto& object : objects) {
        // A queued object may already have gone with a parent queued before it, so each reference
        // is checked before use.
        if (GameObject* alive = object.Get()) {
            DestroyNow(*alive);
        }
    }
    scenes_.ProcessPendingUnloads();
}

void World::DestroyNow(Component& component) {
    if (component.destroyed_) {
        return;
    }
    // Set before the callbacks, so RefreshComponent ignores the component from here on and cannot
    // enable it again.
    component.destroyed_ = true;
    Retire(component);
    Finalize(component);
    auto& owned = component.gameObject_->components_;
    // This frees the component, so nothing may use it afterwards. It is looked up by address,
    // since the callbacks may have shifted its position.
    std::erase_if(owned, [&component](const auto& entry) { return entry.get() == &component; });
}

void World::DestroyNow(GameObject& object) {
    // The components are collected and marked before any callback runs, so a callback that changes
    // the tree does not disturb the walk.
    std::vector<Component*> dying;
    object.VisitTree(IncludeInactive::Yes, [&dying](const GameObject& member) {
        const_cast<GameObject&>(member).destroyRequested_ = true;
        for (const auto& component : member.components_) {
            component->destroyed_ = true;
            dying.push_back(component.get());
        }
        return false;
    });
    // Every component of the tree is disabled before the first OnDestroy, so OnDestroy never sees
    // a live part of a tree that is going away.
    for (Component* component : dying) {
        Retire(*component);
    }
    for (Component* component : dying) {
        Finalize(*component);
    }
    // Comes last, because the callbacks above still need the object and its components.
    object.DetachFromOwner();
}

void World::Retire(Component& component) {
    routines_.StopAll(component);
    if (component.live_) {
        component.live_ = false;
        RemoveFromFrameList(component);
        Guard(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void World::Finalize(Component& component) {
    // A component whose object was never active has had no Awake, so it gets no OnDestroy either.
    if (component.awakened_) {
        Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    // A routine started from OnDisable or by a frame's destructors must not outlive the component.
    routines_.StopAll(component);
    // Handlers go before the component is freed, so an event raised by another component's
    // teardown in the same frame can't reach this one.
    component.subscriptions_.clear();
}

// Removes the nulled slots in order and renumbers the rest. [A, null, B] becomes [A, B], and B's
// index goes from 2 to 1; with the old index, disabling B later would write past the end.
void World::CompactFrameLists() {
    for (auto* list : {&pendingStarts_, &updates_}) {
        std::erase(*list, nullptr);
        for (std::size_t i = 0; i < list->size(); ++i) {
            (*list)[i]->frameListIndex_ = i;
        }
    }
}

template <typename Notify>
void World::NotifyLiveComponents(const char* callbackName, Notify notify) {
    // A snapshot, since the notified components may enable or disable others.
    std::vector<Component*> live;
    live.reserve(pendingStarts_.size() + updates_.size());
    // Components still waiting for their Start are live too, and are notified before the started
    // ones.
    for (const auto* list : {&pendingStarts_, &updates_}) {
        std::copy_if(list->begin(), list->end(), std::back_inserter(live),
                     [](const Component* component) { return component != nullptr; });
    }
    for (Component* component : live) {
        if (component->live_) {
            Guard(*component, callbackName, [&] { notify(*component); });
        }
    }
}

// Callers update flags and lists before they come here, so a callback that throws leaves that
// bookkeeping complete.
template <typename Callback>
void World::Guard(Component& component, const char* callbackName, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        LogException(component, callbackName, error.what());
    } catch (...) {
        LogException(component, callbackName, "unknown exception");
    }
}

void World::LogException(const Component& component, const char* callbackName,
                         std::string_view what) {
    log_.Error("Exception in " + component.TypeName() + "." + callbackName + " on '" +
               component.GetGameObject().Name() + "': " + std::string(what));
}

}  // namespace tankyard::engine
