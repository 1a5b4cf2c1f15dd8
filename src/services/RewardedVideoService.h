#pragma once

#include <memory>
#include <string>

#include "services/RewardedVideo.h"
#include "services/RewardedVideoNotifier.h"

namespace tankyard {

// The ads service that shows rewarded videos, as the game sees it. Every call comes from the
// game's thread; the answers are notices posted through each video's notifier, from any thread
// and at any time after the call they answer (also within it).
class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    // Once, at start-up; the game does not wait for it.
    virtual void Initialize(const std::string& applicationId) = 0;
    // A new video for the unit, not yet loading, which posts its notices through `notifier`.
    [[nodiscard]] virtual std::unique_ptr<RewardedVideo> CreateRewardedVideo(
            const std::string& unitId, RewardedVideoNotifier notifier) = 0;
};

}  // namespace tankyard
