#pragma once

namespace tankyard {

// The options of a video load. The game asks for none: every video is requested alike.
struct AdRequest {};

// One rewarded video of the ads service, as the game drives it. Its notices do not come back
// through this object but through the notifier it was created with (see RewardedVideoService),
// possibly from another thread and possibly after the game has dropped it.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    // Starts loading; Loaded or FailedToLoad follows, unless the service never answers.
    virtual void Load(const AdRequest& request) = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    // Shows a loaded video; EarnedReward and Closed follow, or FailedToShow.
    virtual void Show() = 0;
};

}  // namespace tankyard
