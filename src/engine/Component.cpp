/*
 * Links a component to its world, which it reaches through the owning GameObject. Enabling,
 * routines and destruction are passed on to the World or its routine scheduler. Calls that make
 * sense outside a world test IsInWorld first; the Destroy shorthands do not, so there GetWorld
 * throws.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace tankyard::engine {

Component::Component() : lifetime_(std::make_shared<const bool>(true)) {}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

bool Component::IsInWorld() const {
    return gameObject_ != nullptr && gameObject_->GetWorld() != nullptr;
}

World& Component::GetWorld() const {
    if (!IsInWorld()) {
        throw std::logic_error(TypeName() + " is not in a world yet");
    }
    return *gameObject_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // The flag is stored before the refresh so the world sees the new value. Outside a world it is
    // only stored.
    enabled_ = enabled;
    if (IsInWorld()) {
        GetWorld().RefreshComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // destroyed_ is tested separately because a component can be torn down while its object stays
    // active.
    if (!IsInWorld() || !gameObject_->ActiveInHierarchy() || destroyed_) {
        if (IsInWorld()) {
            GetWorld().GetLog().Warning("Routine of " + TypeName() + " on '" + gameObject_->Name() +
                                        "' not started: its object is inactive or being destroyed");
        }
        return {};
    }
    return GetWorld().GetRoutines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (!handle.IsEmpty() && IsInWorld()) {
        GetWorld().GetRoutines().Stop(*this, handle.Id());
    }
    // Cleared even outside a world, so the caller is never left holding an old id.
    handle.Clear();
}

void Component::StopAllRoutines() {
    if (IsInWorld()) {
        GetWorld().GetRoutines().StopAll(*this);
    }
}

bool Component::IsRoutineRunning(const RoutineHandle& handle) const {
    return !handle.IsEmpty() && IsInWorld() &&
           GetWorld().GetRoutines().IsRunning(*this, handle.Id());
}

void Component::Destroy(GameObject& object) const {
    GetWorld().Destroy(object);
}

void Component::Destroy(Component& component) const {
    GetWorld().Destroy(component);
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the deleter is free. If demangling
    // fails, the raw name is still good enough for a log.
    std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled != nullptr ? std::string(demangled.get())
                                               : std::string(mangled);
}

}  // namespace tankyard::engine
