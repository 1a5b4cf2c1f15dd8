/*
 * Guards one list of entries with a mutex, for posting and taking alike.
 */
#include "services/RewardedVideoNoticeQueue.h"

#include <utility>

namespace tankyard {

void RewardedVideoNoticeQueue::Post(std::uint64_t videoId, RewardedVideoNotice notice) {
    const std::scoped_lock lock(mutex_);
    entries_.push_back({videoId, std::move(notice)});
}

std::vector<RewardedVideoNoticeQueue::Entry> RewardedVideoNoticeQueue::TakeAll() {
    const std::scoped_lock lock(mutex_);
    // Leaves an empty list behind under the same lock, so no notice is lost or returned twice.
    return std::exchange(entries_, {});
}

}  // namespace tankyard
