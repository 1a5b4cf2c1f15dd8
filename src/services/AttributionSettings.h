#pragma once

#include <string>

namespace tankyard {

// The attribution service's account values, filled by the application from its settings so that
// no secret lives in the code. Both are secrets: they are never logged.
struct AttributionSettings {
    std::string developerKey;
    // The scene object that would receive the service's own callbacks.
    std::string callbackObjectName;
};

}  // namespace tankyard
