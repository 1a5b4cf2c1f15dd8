#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "services/RewardedVideoNotice.h"

namespace tankyard {

// The notices of rewarded videos on their way into the frame loop. The ads service posts from
// whichever thread it likes and at any time; the game takes them on its own thread, between the
// service's calls, so no game state is ever touched from outside the frame loop. Each notice
// carries the id of the video it is about, so the game can tell a replaced video's late notice
// from the current video's.
class RewardedVideoNoticeQueue {
public:
    struct Entry {
        std::uint64_t videoId;
        RewardedVideoNotice notice;

        bool operator==(const Entry&) const = default;
    };

    // Safe from any thread.
    void Post(std::uint64_t videoId, RewardedVideoNotice notice);
    // Every notice posted since the last call, oldest first.
    [[nodiscard]] std::vector<Entry> TakeAll();

private:
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace tankyard
