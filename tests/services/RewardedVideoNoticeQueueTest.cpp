/*
 * Stress-tests the queue with four posting threads and one taking thread, then checks the
 * collected notices afterwards on the test's own thread. Each poster numbers its notices and has
 * its own video id, so a lost, doubled or swapped notice breaks the count for that id.
 */
#include "services/RewardedVideoNoticeQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "services/RewardedVideoNotifier.h"

namespace tankyard {
namespace {

using Kind = RewardedVideoNotice::Kind;

// Several service threads post while the game's thread takes: every notice arrives exactly once,
// and each thread's notices in the order it posted them.
TEST(RewardedVideoNoticeQueue, NoticesPostedFromManyThreadsWhileTheGameTakesThemAllArriveInOrder) {
    constexpr int THREADS = 4;
    constexpr int NOTICES_PER_THREAD = 2000;
    const auto queue = std::make_shared<RewardedVideoNoticeQueue>();
    std::vector<std::thread> services;
    for (int thread = 0; thread < THREADS; ++thread) {
        // Each thread owns its notifier through the capture; the ids run from 1 to 4.
        services.emplace_back([notifier = RewardedVideoNotifier(queue, thread + 1)] {
            for (int notice = 0; notice < NOTICES_PER_THREAD; ++notice) {
                notifier.Post({Kind::FailedToLoad, std::to_string(notice)});
            }
        });
    }

    std::vector<RewardedVideoNoticeQueue::Entry> taken;
    // Polls until 4 * 2000 = 8000 entries are in, so taking overlaps with posting.
    while (taken.size() < THREADS * NOTICES_PER_THREAD) {
        for (RewardedVideoNoticeQueue::Entry& entry : queue->TakeAll()) {
            taken.push_back(std::move(entry));
        }
    }
    for (std::thread& service : services) {
        service.join();
    }

    // Holds the number due next for each id; slot 0 stays unused because ids start at 1.
    std::vector<int> next(THREADS + 1, 0);
    for (const RewardedVideoNoticeQueue::Entry& entry : taken) {
        // The range is asserted first because the id indexes next below.
        ASSERT_GE(entry.videoId, 1u);
        ASSERT_LE(entry.videoId, static_cast<std::uint64_t>(THREADS));
        ASSERT_EQ(entry.notice.message, std::to_string(next[entry.videoId]++))
                << "video " << entry.videoId;
    }
    EXPECT_TRUE(queue->TakeAll().empty());
}

}  // namespace
}  // namespace tankyard
