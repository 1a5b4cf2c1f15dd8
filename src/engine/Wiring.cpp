/*
 * Returns true for a present reference; otherwise builds one message and either prints it and
 * aborts or, with NDEBUG defined, logs it and returns false.
 */
#include "engine/Wiring.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/Component.h"
#include "engine/World.h"

namespace tankyard::engine {

bool IsWired(const Component& owner, const void* reference, std::string_view what) {
    if (reference != nullptr) {
        return true;
    }
    std::string message = owner.TypeName();
    if (owner.IsInWorld()) {
        message += " on \"" + owner.GetGameObject().Name() + "\"";
    }
    message += " is missing " + std::string(what);
#ifndef NDEBUG
    std::cerr << "Wiring error: " << message << '\n';
    std::abort();
#else
    // The log is reached through the world, so outside one nothing is logged.
    if (owner.IsInWorld()) {
        owner.GetWorld().GetLog().Error(message);
    }
    return false;
#endif
}

}  // namespace tankyard::engine
