/*
 * Runs the daily calendar on a clock check made every frame. While the window is closed and the
 * tutorial is finished, Update compares the time with the last claim and shows or hides the hub
 * button. Opening the window makes one day claimable; claiming it stores the time, moves the index
 * on and pays that day. Start has to find every reference first, since wired_ gates the frame
 * update, the window and the claim.
 */
#include "ui/daily/UIDailyRewards.h"

#include <string>

#include "engine/Wiring.h"
#include "engine/World.h"
#include "ui/tutorial/UITutorial.h"

namespace tankyard {

void UIDailyRewards::SetDailyRewards(std::vector<UIDailyReward*> rewards) {
    dailyRewards_.assign(rewards.begin(), rewards.end());
}

void UIDailyRewards::SetGiveawayPrizeIndex(int index) {
    giveawayPrizeIndex_ = index;
    KeepIndexInCalendar();
}

// A calendar with no days yet (a save read before the scene is built) keeps the index as read;
// Start checks it once the days are there.
void UIDailyRewards::KeepIndexInCalendar() {
    if (dailyRewards_.empty()) {
        return;
    }
    // With 10 days, 0 to 9 are kept, while -1 and 10 are logged and become 0.
    if (giveawayPrizeIndex_ >= 0 &&
        static_cast<std::size_t>(giveawayPrizeIndex_) < dailyRewards_.size()) {
        return;
    }
    GetWorld().GetLog().Warning(
            "UIDailyRewards :: The saved day " + std::to_string(giveawayPrizeIndex_) +
            " is outside the calendar of " + std::to_string(dailyRewards_.size()) +
            " days; the calendar starts again at its first day.");
    giveawayPrizeIndex_ = 0;
}

void UIDailyRewards::Start() {
    tutorial_ = GetWorld().FindObjectOfType<UITutorial>(engine::IncludeInactive::Yes);
    // The tutorial has to be looked up before this check, which covers it too.
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    KeepIndexInCalendar();
    for (const auto& reward : dailyRewards_) {
        Listen(reward->ClaimButton()->onClick, &UIDailyRewards::OnClaimButtonClick);
    }
    HideEveryClaimButton();
}

bool UIDailyRewards::IsWiredUp() const {
    using engine::IsWired;
    constexpr const char* BUILD = ": build the calendar with BuildDailyRewards";
    // An empty calendar counts as missing, so once this has passed the window can pick a day
    // without testing for emptiness.
    bool wired = IsWired(*this, scrollView_.Get(), std::string("the list") + BUILD) &&
                 IsWired(*this, dailyRewardRoot_.Get(), std::string("the window") + BUILD) &&
                 IsWired(*this, dailyRewardButton_.Get(), std::string("the hub button") + BUILD) &&
                 IsWired(*this, tutorial_.Get(),
                         "a UITutorial in the loaded scenes: build the tutorial with "
                         "BuildTutorial") &&
                 IsWired(*this, dailyRewards_.empty() ? nullptr : dailyRewards_.front().Get(),
                         std::string("the calendar's days") + BUILD);
    for (const auto& reward : dailyRewards_) {
        // The && stops at the first missing item, so a null day is never asked for its claim
        // button.
        wired = wired && IsWired(*this, reward.Get(), std::string("a day") + BUILD) &&
                IsWired(*this, reward->ClaimButton(), std::string("a day's claim button") + BUILD);
    }
    return wired;
}

Timestamp UIDailyRewards::Now() const {
    return Timestamp::FromTicks(GetWorld().GetClock().UtcNowTicks());
}

void UIDailyRewards::Update() {
    // While the window is open the check rests, so that Update cannot move the index back to 0
    // under the day already on offer.
    if (!wired_ || IsOpen()) {
        return;
    }
    if (!tutorial_->IsFinished()) {
        dailyRewardButton_->SetActive(false);
        return;
    }
    // With no stored time the wait begins now, so a new game's first reward comes a day after its
    // first frame past the tutorial.
    if (!lastDailyRewardGiveawayTime_) {
        lastDailyRewardGiveawayTime_ = Now();
    }
    dailyRewardButton_->SetActive(IsGiveawayTime());
}

bool UIDailyRewards::IsGiveawayTime() {
    if (!lastDailyRewardGiveawayTime_) {
        return false;
    }
    const Duration elapsed = Now() - *lastDailyRewardGiveawayTime_;
    // Both limits are strict: at exactly 24 hours nothing is due, at 30 hours the current day is
    // due, and at 49 hours the first day is due.
    if (elapsed > DAILY_REWARD_RESET_TIME) {
        giveawayPrizeIndex_ = 0;
    }
    return elapsed > DAILY_REWARD_GIVEAWAY_TIME;
}

bool UIDailyRewards::IsOpen() const {
    return dailyRewardRoot_ && dailyRewardRoot_->ActiveSelf();
}

void UIDailyRewards::OpenDailyRewardWindow() {
    if (!wired_) {
        return;
    }
    KeepIndexInCalendar();
    HideEveryClaimButton();
    dailyRewards_[static_cast<std::size_t>(giveawayPrizeIndex_)]->SetCanClaim(true);
    dailyRewardRoot_->SetActive(true);
    // The list runs from the first day at its top (position 1) to the last at its bottom (0);
    // it is measured once the window is open.
    scrollView_->SetVerticalNormalizedPosition(giveawayPrizeIndex_ < FAR_END_INDEX ? 1.0f : 0.0f);
}

void UIDailyRewards::CloseDailyRewardWindow() {
    if (!wired_) {
        return;
    }
    HideEveryClaimButton();
    dailyRewardRoot_->SetActive(false);
}

void UIDailyRewards::HideEveryClaimButton() {
    for (const auto& reward : dailyRewards_) {
        reward->SetCanClaim(false);
    }
}

// Only the current day's button is ever shown, so a click on any of them claims that day.
void UIDailyRewards::OnClaimButtonClick() {
    if (!wired_ || !IsOpen()) {
        return;
    }
    // Taken before the index moves on, so that the day paid is the one that was shown.
    UIDailyReward& current = *dailyRewards_[static_cast<std::size_t>(giveawayPrizeIndex_)];
    lastDailyRewardGiveawayTime_ = Now();
    ++giveawayPrizeIndex_;
    // The calendar wraps after its last day: with 10 days, index 9 becomes 10 and then 0.
    if (static_cast<std::size_t>(giveawayPrizeIndex_) >= dailyRewards_.size()) {
        giveawayPrizeIndex_ = 0;
    }
    // Closing comes before the grant, so a second click arriving meanwhile fails the IsOpen test,
    // and the new time and index are already in place when the day pays.
    CloseDailyRewardWindow();
    current.OnClaimButtonClick();
}

}  // namespace tankyard
