#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "services/RewardedVideoNotice.h"
#include "services/RewardedVideoNoticeQueue.h"

namespace tankyard {

// What one rewarded video posts its notices through: the game's queue and the video's id. A
// copy may go to any thread. It keeps the queue alive, so posting stays harmless after the game
// dropped the video or left the scene; such notices are simply never read.
class RewardedVideoNotifier {
public:
    RewardedVideoNotifier(std::shared_ptr<RewardedVideoNoticeQueue> queue, std::uint64_t videoId)
        : queue_(std::move(queue)), videoId_(videoId) {}

    void Post(RewardedVideoNotice notice) const { queue_->Post(videoId_, std::move(notice)); }

private:
    std::shared_ptr<RewardedVideoNoticeQueue> queue_;
    std::uint64_t videoId_;
};

}  // namespace tankyard
