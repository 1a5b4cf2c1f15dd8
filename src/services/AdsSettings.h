#pragma once

#include <string>

namespace tankyard {

// The ads service's identifiers, filled by the application from its settings so that none lives
// in the code.
struct AdsSettings {
    // Passed when the service is initialised.
    std::string applicationId;
    // Passed when each rewarded video is created.
    std::string rewardedVideoUnitId;
};

}  // namespace tankyard
