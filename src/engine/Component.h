#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/Subscription.h"

namespace tankyard::engine {

class GameObject;
class Transform;
class World;

// Behaviour attached to a GameObject, driven by the World through this lifecycle:
//
//   constructor → Awake → OnEnable → Start → Update (each frame) → OnDisable → OnDestroy
//
// Awake runs once, the first time the object is active in a world (whether or not the component
// is enabled). OnEnable/OnDisable run each time the component starts or stops being enabled on an
// object active in the hierarchy. Start runs once, in the start phase of a frame, before the
// first Update. OnDestroy runs when the end-of-frame destruction removes an awakened component.
// Exceptions escaping any of these are caught by the engine, logged with the component's type
// and object name, and the frame goes on.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    // The world the object lives in; throws std::logic_error while the object is not in one
    // (between its construction by a template or scene builder and its attachment).
    World& GetWorld() const;
    bool IsInWorld() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy of a world, and not destroyed.
    bool IsActiveAndEnabled() const { return live_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Runs the routine up to its first wait and keeps it with this component. A component whose
    // object is not active in a world, or that is being destroyed, cannot run routines: the
    // routine is dropped with a warning and the returned handle is empty. Disabling the component
    // does not stop its routines; deactivating or destroying its object does.
    RoutineHandle StartRoutine(Routine routine);
    // Stops the routine if it still runs and empties the handle.
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRoutineRunning(const RoutineHandle& handle) const;

    // Subscribes one of this component's methods to the event until the component is destroyed.
    // A component that must let go earlier (to rebind to another widget) keeps a Subscription
    // member instead, which also lets go when the component goes.
    template <typename Owner, typename... Args>
    void Listen(Event<Args...>& event, void (Owner::*method)(Args...));

    // Shorthands for the World's end-of-frame destruction.
    void Destroy(GameObject& object) const;
    void Destroy(Component& component) const;

    template <typename T>
    T* GetComponent() const;

    // The dynamic type's name, as written in logs.
    std::string TypeName() const;
    LifetimeToken GetLifetimeToken() const { return lifetime_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class RoutineScheduler;
    friend class World;

    GameObject* gameObject_ = nullptr;
    LifetimeToken lifetime_;
    bool enabled_ = true;
    bool awakened_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not yet followed
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;  // the end-of-frame destruction has begun tearing it down
    std::size_t runningRoutines_ = 0;
    std::vector<Subscription> subscriptions_;
    // Position in the World's update or pending-start list while live; see World.
    std::size_t frameListIndex_ = 0;
};

template <typename Owner, typename... Args>
void Component::Listen(Event<Args...>& event, void (Owner::*method)(Args...)) {
    static_assert(std::is_base_of_v<Component, Owner>,
                  "Listen subscribes the component's own methods");
    subscriptions_.push_back(event.Subscribe(static_cast<Owner*>(this), method));
}

}  // namespace tankyard::engine

// Components are always used together with their object; GameObject.h also defines
// Component::GetComponent, which needs the complete GameObject.
#include "engine/GameObject.h"
