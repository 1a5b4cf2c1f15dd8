#pragma once

#include <string>

namespace tankyard {

// What the ads service tells the game about one rewarded video.
struct RewardedVideoNotice {
    enum class Kind {
        Loaded,
        // The message says why; a later load may still succeed.
        FailedToLoad,
        // A loaded video that could not be shown; the message says why.
        FailedToShow,
        // The player watched far enough for the reward.
        EarnedReward,
        // The video is gone from the screen, watched or not.
        Closed,
    };

    Kind kind;
    std::string message;

    bool operator==(const RewardedVideoNotice&) const = default;
};

}  // namespace tankyard
