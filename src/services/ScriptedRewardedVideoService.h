#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "services/RewardedVideo.h"
#include "services/RewardedVideoNotice.h"
#include "services/RewardedVideoNotifier.h"
#include "services/RewardedVideoService.h"

namespace tankyard {

// A test double of the ads service whose videos follow a script: the n-th video created takes
// the n-th script, which says how its load ends and how its show ends; a video beyond the
// scripts fills and completes. Its notices are posted inside the call they answer, as a service
// that answers at once, or each call's notices from a thread of their own, as a service on its
// own threads. Tests and the double's user both stay on the game's thread.
class ScriptedRewardedVideoService final : public RewardedVideoService {
public:
    enum class Load {
        Fill,
        // FailedToLoad with the script's message.
        FailToLoad,
        // No answer at all.
        Hang,
    };

    enum class Show {
        // EarnedReward, then Closed.
        Complete,
        // Closed without the reward.
        CloseEarly,
        // FailedToShow with the script's message.
        FailToShow,
        // EarnedReward twice, then Closed.
        RewardTwice,
        // Closed, then EarnedReward.
        RewardAfterClose,
        // No answer at all.
        Hang,
    };

    struct VideoScript {
        Load load = Load::Fill;
        Show show = Show::Complete;
        // What a failure to load or to show says.
        std::string message = "Scripted failure";
    };

    enum class Delivery { InTheCall, FromAnotherThread };

    explicit ScriptedRewardedVideoService(std::vector<VideoScript> scripts = {},
                                          Delivery delivery = Delivery::InTheCall);
    // Waits for its threads.
    ~ScriptedRewardedVideoService() override;
    ScriptedRewardedVideoService(const ScriptedRewardedVideoService&) = delete;
    ScriptedRewardedVideoService& operator=(const ScriptedRewardedVideoService&) = delete;

    void Initialize(const std::string& applicationId) override;
    [[nodiscard]] std::unique_ptr<RewardedVideo> CreateRewardedVideo(
            const std::string& unitId, RewardedVideoNotifier notifier) override;

    // Returns once every notice sent from another thread so far is in the game's queue, so a
    // test knows what the next frame will read without waiting for time to pass.
    void WaitForPostedNotices();
    // Posts a notice as the video created `videoIndex`-th (counted from 0) would, on the calling
    // thread: a late, stray or delayed answer. Loaded also makes the video loaded.
    void Post(std::size_t videoIndex, RewardedVideoNotice notice);

    [[nodiscard]] const std::vector<std::string>& ApplicationIds() const { return applicationIds_; }
    // The unit id of every video created, in order.
    [[nodiscard]] const std::vector<std::string>& UnitIds() const { return unitIds_; }
    [[nodiscard]] std::size_t VideosCreated() const { return videos_.size(); }
    // Show calls, over all videos.
    [[nodiscard]] int ShowCalls() const { return showCalls_; }

private:
    class ScriptedVideo;

    struct VideoState {
        VideoScript script;
        RewardedVideoNotifier notifier;
        bool loaded = false;
    };

    void LoadVideo(VideoState& video);
    void ShowVideo(VideoState& video);
    void Send(const VideoState& video, std::vector<RewardedVideoNotice> notices);

    std::vector<VideoScript> scripts_;
    Delivery delivery_;
    // unique_ptr, so that a video's state stays put while more videos are created.
    std::vector<std::unique_ptr<VideoState>> videos_;
    std::vector<std::thread> senders_;
    std::vector<std::string> applicationIds_;
    std::vector<std::string> unitIds_;
    int showCalls_ = 0;
};

}  // namespace tankyard
