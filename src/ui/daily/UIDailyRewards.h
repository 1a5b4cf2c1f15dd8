#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/ScrollView.h"
#include "numbers/Duration.h"
#include "numbers/Timestamp.h"
#include "ui/daily/UIDailyReward.h"
#include "ui/tutorial/UITutorial.h"

namespace tankyard {

// The daily calendar: one reward a claim, the next one claimable more than a day after the last
// claim, and the calendar back at its first day when more than two days have passed. The hub's
// button shows while a reward can be claimed, never while the tutorial runs.
//
// The component sits on an object that is always active, so that it follows the clock while the
// window is closed.
class UIDailyRewards final : public engine::Component {
public:
    static constexpr Duration DAILY_REWARD_GIVEAWAY_TIME = std::chrono::hours(24);
    static constexpr Duration DAILY_REWARD_RESET_TIME = std::chrono::hours(48);
    // The days from this index on lie at the far end of the list.
    static constexpr int FAR_END_INDEX = 8;

    // All set by BuildDailyRewards before the calendar starts; they must live as long as it.
    void SetScrollView(engine::ScrollView* scroll) { scrollView_ = scroll; }
    void SetDailyRewardRoot(engine::GameObject* window) { dailyRewardRoot_ = window; }
    void SetDailyRewardButton(engine::GameObject* button) { dailyRewardButton_ = button; }
    void SetDailyRewards(std::vector<UIDailyReward*> rewards);

    [[nodiscard]] std::size_t RewardCount() const { return dailyRewards_.size(); }
    // The day that the next claim grants, from 0.
    [[nodiscard]] int GiveawayPrizeIndex() const { return giveawayPrizeIndex_; }
    // An index outside the calendar is logged and read as 0, once the calendar is known.
    void SetGiveawayPrizeIndex(int index);
    // The last claim, or the first frame after the tutorial; none on a new game.
    [[nodiscard]] const std::optional<Timestamp>& LastDailyRewardGiveawayTime() const {
        return lastDailyRewardGiveawayTime_;
    }
    void SetLastDailyRewardGiveawayTime(std::optional<Timestamp> time) {
        lastDailyRewardGiveawayTime_ = time;
    }

    // Whether a claim is due now; moves the calendar back to its first day after a long gap.
    bool IsGiveawayTime();
    [[nodiscard]] bool IsOpen() const;
    void OpenDailyRewardWindow();
    // Hides every claim button and the window.
    void CloseDailyRewardWindow();
    // The claim: the time, the next day, the window closed, then the current day's grant.
    void OnClaimButtonClick();

protected:
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    [[nodiscard]] Timestamp Now() const;
    void KeepIndexInCalendar();
    void HideEveryClaimButton();

    engine::ObjectRef<engine::ScrollView> scrollView_;
    engine::ObjectRef<engine::GameObject> dailyRewardRoot_;
    engine::ObjectRef<engine::GameObject> dailyRewardButton_;
    std::vector<engine::ObjectRef<UIDailyReward>> dailyRewards_;
    engine::ObjectRef<UITutorial> tutorial_;
    std::optional<Timestamp> lastDailyRewardGiveawayTime_;
    int giveawayPrizeIndex_ = 0;
    // Whether Start found every reference; a release build keeps the calendar inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
