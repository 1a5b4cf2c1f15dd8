/*
 * Plays scripted answers to the game's load and show calls. The service owns each video's script,
 * notifier and loaded flag, and the game gets a thin handle that forwards its calls back here.
 * LoadVideo and ShowVideo choose the notices, and Send posts them within the call or from a new
 * thread. Such a thread works on its own copies, so the service's state needs no lock.
 */
#include "services/ScriptedRewardedVideoService.h"

#include <utility>

namespace tankyard {

namespace {

using Kind = RewardedVideoNotice::Kind;

const RewardedVideoNotice EARNED{Kind::EarnedReward, ""};
const RewardedVideoNotice CLOSED{Kind::Closed, ""};

}  // namespace

// The game's handle on one scripted video. The double outlives every video it makes (tests
// declare it before their world), so the handle may point into it.
class ScriptedRewardedVideoService::ScriptedVideo final : public RewardedVideo {
public:
    ScriptedVideo(ScriptedRewardedVideoService& service, VideoState& state)
        : service_(service), state_(state) {}

    void Load(const AdRequest& /*request*/) override { service_.LoadVideo(state_); }
    [[nodiscard]] bool IsLoaded() const override { return state_.loaded; }
    void Show() override { service_.ShowVideo(state_); }

private:
    ScriptedRewardedVideoService& service_;
    VideoState& state_;
};

ScriptedRewardedVideoService::ScriptedRewardedVideoService(std::vector<VideoScript> scripts,
                                                           Delivery delivery)
    : scripts_(std::move(scripts)), delivery_(delivery) {}

ScriptedRewardedVideoService::~ScriptedRewardedVideoService() {
    // Destroying a std::thread that was not joined ends the program, so the remaining senders are
    // joined first.
    WaitForPostedNotices();
}

void ScriptedRewardedVideoService::Initialize(const std::string& applicationId) {
    applicationIds_.push_back(applicationId);
}

std::unique_ptr<RewardedVideo> ScriptedRewardedVideoService::CreateRewardedVideo(
        const std::string& unitId, RewardedVideoNotifier notifier) {
    // The number of videos made so far is the new one's index: with two scripts, the third video
    // has index 2 and gets the default script.
    const std::size_t index = videos_.size();
    const VideoScript script = index < scripts_.size() ? scripts_[index] : VideoScript{};
    videos_.push_back(std::make_unique<VideoState>(VideoState{script, std::move(notifier)}));
    unitIds_.push_back(unitId);
    return std::make_unique<ScriptedVideo>(*this, *videos_.back());
}

void ScriptedRewardedVideoService::WaitForPostedNotices() {
    for (std::thread& sender : senders_) {
        sender.join();
    }
    // A joined thread can't be joined again, so the list is emptied for the next call.
    senders_.clear();
}

void ScriptedRewardedVideoService::Post(std::size_t videoIndex, RewardedVideoNotice notice) {
    // An index for which no video was created throws std::out_of_range.
    VideoState& video = *videos_.at(videoIndex);
    if (notice.kind == Kind::Loaded) {
        // Set before the notice is posted, so whoever reads Loaded already finds IsLoaded true.
        // The other kinds leave the flag alone.
        video.loaded = true;
    }
    video.notifier.Post(std::move(notice));
}

void ScriptedRewardedVideoService::LoadVideo(VideoState& video) {
    switch (video.script.load) {
        case Load::Fill:
            // Set at once on the caller's thread, even when the notice travels on another one;
            // IsLoaded may therefore be true before Loaded is in the queue.
            video.loaded = true;
            Send(video, {{Kind::Loaded, ""}});
            return;
        case Load::FailToLoad:
            Send(video, {{Kind::FailedToLoad, video.script.message}});
            return;
        case Load::Hang:
            return;
    }
}

void ScriptedRewardedVideoService::ShowVideo(VideoState& video) {
    ++showCalls_;
    // Any show uses up the load, including one that fails or hangs. The flag is not checked first,
    // so showing an unloaded video plays its script as well.
    video.loaded = false;
    switch (video.script.show) {
        case Show::Complete:
            Send(video, {EARNED, CLOSED});
            return;
        case Show::CloseEarly:
            Send(video, {CLOSED});
            return;
        case Show::FailToShow:
            Send(video, {{Kind::FailedToShow, video.script.message}});
            return;
        case Show::RewardTwice:
            Send(video, {EARNED, EARNED, CLOSED});
            return;
        case Show::RewardAfterClose:
            Send(video, {CLOSED, EARNED});
            return;
        case Show::Hang:
            return;
    }
}

// All notices of one call share a thread, which keeps their order; notices of two calls may
// interleave when they are sent from threads.
void ScriptedRewardedVideoService::Send(const VideoState& video,
                                        std::vector<RewardedVideoNotice> notices) {
    if (delivery_ == Delivery::InTheCall) {
        for (RewardedVideoNotice& notice : notices) {
            video.notifier.Post(std::move(notice));
        }
        return;
    }
    // Captures a copy of the notifier, not the video, and the copy keeps the queue alive until the
    // thread is done.
    senders_.emplace_back([notifier = video.notifier, notices = std::move(notices)] {
        for (const RewardedVideoNotice& notice : notices) {
            notifier.Post(notice);
        }
    });
}

}  // namespace tankyard
