#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/World.h"

namespace tankyard {

// The one T among the world's loaded scenes, inactive objects included. The economy's services
// are components of the start-up scene's services object, which lives for the whole run, so a
// world without one was set up in the wrong order: that throws std::logic_error naming the fix.
// The lookup walks the scene graph; a caller that needs the service every frame keeps what it
// finds in an engine::ObjectRef.
template <typename T>
T& FindWorldService(const engine::World& world, std::string_view typeName) {
    T* service = world.FindObjectOfType<T>(engine::IncludeInactive::Yes);
    if (service == nullptr) {
        throw std::logic_error(std::string(typeName) +
                               " is missing: load the start-up scene before the game scene");
    }
    return *service;
}

}  // namespace tankyard
