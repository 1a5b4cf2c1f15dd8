/*
 * Runs the prize wheel from button press to reward. The three click handlers check that a spin is
 * possible, take its price where there is one and call Spin, which draws a prize, grants it and
 * queues a tween. Update then samples the queued tweens each frame, adds them to the resting
 * angle, and passes each stopped spin to OnSpinComplete for the sound, animation and event. Start
 * must find everything wired first; until then the handlers and UpdateVisuals return early.
 */
#include "ui/wheel/UIRoulette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "economy/CrystalsController.h"
#include "economy/ProductionBoostController.h"
#include "engine/Transform.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "services/AnalyticsEvents.h"
#include "services/AudioManager.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/timewarp/UITimeWarp.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

namespace {

// The angle in [0, 360) equal to `degrees` modulo a whole turn.
float WithinOneTurn(float degrees) {
    const float angle = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -450 gives -90 and needs a whole turn added to become
    // 270.
    return angle < 0 ? angle + 360.0f : angle;
}

std::string WithNumber(const char* before, int number, const char* after) {
    std::string text = before;
    text += std::to_string(number);
    text += after;
    return text;
}

}  // namespace

void UIRoulette::SetBoostAnimations(std::array<engine::GameObject*, 3> animations) {
    for (std::size_t i = 0; i < animations.size(); ++i) {
        boostAnimations_[i] = animations[i];
    }
}

void UIRoulette::SetSeed(std::uint32_t seed) {
    seed_ = seed;
    // Before Start there is no selector and the seed is only stored. Later the selector is
    // rebuilt, which restarts the sequence of picks from this seed.
    if (selector_) {
        BuildSelector();
    }
}

void UIRoulette::SetFreeSpins(int spins) {
    freeSpins_ = std::max(spins, 0);
    UpdateVisuals();
}

void UIRoulette::AddFreeSpins(int spins) {
    // The sum is taken in a wider type, because adding to a count near the int maximum would
    // overflow before the clamp could act. A negative argument takes spins away, down to 0.
    const long long sum = static_cast<long long>(freeSpins_) + spins;
    SetFreeSpins(static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max())));
}

void UIRoulette::Start() {
    boostController_ = &ProductionBoostController::Instance(GetWorld());
    crystalsController_ =
            GetWorld().FindObjectOfType<CrystalsController>(engine::IncludeInactive::Yes);
    audioManager_ = GetWorld().FindObjectOfType<AudioManager>(engine::IncludeInactive::Yes);
    // The lookups above come first because the check covers the crystals controller and the audio
    // manager too. When it fails, no listener is attached and no selector is built.
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    BuildSelector();
    costText_->SetText(std::to_string(spinCost_));
    Listen(spinButton_->onClick, &UIRoulette::OnFreeSpinClick);
    Listen(buySpinButton_->onClick, &UIRoulette::OnBuyClick);
    Listen(watchAdButton_->OnAdWatched, &UIRoulette::OnAdWatched);
    UpdateVisuals();
}

bool UIRoulette::IsWiredUp() const {
    using engine::IsWired;
    constexpr const char* BUILD = ": build the wheel with BuildWheel";
    // The chain and the loops below stop testing at the first missing reference, so later ones are
    // not examined in the same run.
    bool wired = IsWired(*this, arrow_.Get(), std::string("the turning wheel") + BUILD) &&
                 IsWired(*this, costText_.Get(), std::string("the cost text") + BUILD) &&
                 IsWired(*this, spinButton_.Get(), std::string("the free button") + BUILD) &&
                 IsWired(*this, buySpinButton_.Get(), std::string("the buy button") + BUILD) &&
                 IsWired(*this, watchAdButton_.Get(), std::string("the video button") + BUILD) &&
                 IsWired(*this, shopWindow_.Get(), std::string("the shop window") + BUILD) &&
                 IsWired(*this, receiveWindow_.Get(),
                         "the time warp's receive window: build the time warp before the wheel") &&
                 IsWired(*this, freeIcon_.Get(), std::string("the free icon") + BUILD) &&
                 IsWired(*this, freeSpinsRoot_.Get(), std::string("the free spins") + BUILD) &&
                 IsWired(*this, freeSpinsText_.Get(), std::string("the spins text") + BUILD) &&
                 IsWired(*this, crystalsAnimation_.Get(),
                         std::string("the crystals animation") + BUILD) &&
                 IsWired(*this, crystalsController_.Get(),
                         "a CrystalsController in the loaded scenes: build the game manager "
                         "with BuildGameManager") &&
                 IsWired(*this, audioManager_.Get(),
                         "an AudioManager in the loaded scenes: build the audio with BuildAudio");
    for (const auto& animation : boostAnimations_) {
        wired = wired && IsWired(*this, animation.Get(), std::string("a boost animation") + BUILD);
    }
    for (const Prize& prize : prizes_) {
        wired = wired &&
                IsWired(*this, prize.target.Get(), std::string("a prize's segment") + BUILD);
    }
    return wired;
}

void UIRoulette::BuildSelector() {
    std::vector<int> weights;
    for (const Prize& prize : prizes_) {
        weights.push_back(prize.weight);
    }
    // Weights are passed in the order of prizes_, so a picked index is also an index into prizes_.
    // Without a fixed seed, each build draws a new one.
    selector_.emplace(weights, seed_ ? *seed_ : std::random_device{}());
    if (!selector_->CanPick()) {
        GetWorld().GetLog().Error(
                "UIRoulette :: No prize of the wheel has a weight above 0, so it cannot spin: "
                "give at least one prize a positive weight in BuildWheel.");
    }
}

void UIRoulette::UpdateVisuals() {
    // The count can be set before Start has run, when the controls may not be there to refresh. It
    // is kept in freeSpins_, and Start shows it with its own call here.
    if (!wired_) {
        return;
    }
    const bool free = freeSpins_ > 0;
    freeSpinsText_->SetText(std::to_string(freeSpins_));
    freeIcon_->SetActive(free);
    freeSpinsRoot_->SetActive(free);
    spinButton_->GetGameObject().SetActive(free);
    buySpinButton_->GetGameObject().SetActive(!free);
    watchAdButton_->GetGameObject().SetActive(!free);
}

void UIRoulette::OnFreeSpinClick() {
    if (!wired_ || freeSpins_ <= 0 || !CanSpin()) {
        return;
    }
    // The spin is taken before the prize is granted, since the prize may itself be free spins:
    // with one left, the count goes to 0 and a prize of one spin brings it back to 1.
    SetFreeSpins(freeSpins_ - 1);
    Spin();
}

void UIRoulette::OnBuyClick() {
    if (!wired_ || !CanSpin()) {
        return;
    }
    // The balance is checked before the event and the payment, so a press without enough crystals
    // only opens the shop window.
    if (crystalsController_->Crystals() < spinCost_) {
        shopWindow_->SetActive(true);
        return;
    }
    AnalyticsEvents::buy_spin_diamond.Raise();
    crystalsController_->SpendCrystals(spinCost_);
    Spin();
}

void UIRoulette::OnAdWatched() {
    if (!wired_ || !CanSpin()) {
        return;
    }
    AnalyticsEvents::ad_watched_spin.Raise();
    Spin();
}

// Callers must have checked CanSpin and settled the price. The index is stored with the tween, so
// the prize shown at the stop is the one granted here.
void UIRoulette::Spin() {
    audioManager_->PlaySound(SPIN_SOUND);
    const std::size_t index = selector_->Pick();
    Grant(prizes_[index]);
    spins_.push_back({SpinTween(timings_, FinalTurnTowards(prizes_[index])), 0, index});
}

// The target's local position does not change as the wheel turns, so the wheel's current angle is
// added to find where the segment stands now. The pointer is at 90 degrees, straight up. A segment
// at 0 on a wheel resting at 30 needs 90 - 30 = 60, which FinalTurnFor makes -660; it then ends at
// 30 - 660 = -630, the same direction as 90.
float UIRoulette::FinalTurnTowards(const Prize& prize) const {
    const glm::vec3 offset = prize.target->GetTransform().LocalPosition();
    const float segmentAngle = glm::degrees(std::atan2(offset.y, offset.x)) + ArrowAngle();
    return SpinTween::FinalTurnFor(WithinOneTurn(90.0f - segmentAngle));
}

void UIRoulette::Update() {
    if (spins_.empty()) {
        return;
    }
    const auto delta = static_cast<float>(GetWorld().GetTime().DeltaSeconds());
    float turning = 0;
    std::vector<std::size_t> stopped;
    for (SpinInFlight& spin : spins_) {
        spin.elapsed += delta;
        // A stopped spin moves its whole turn into the resting angle in the frame it ends, while a
        // running one contributes only its turn so far, so the wheel does not jump when a spin
        // leaves the list.
        if (spin.elapsed >= spin.tween.TotalSeconds()) {
            restingAngle_ += spin.tween.TotalTurn();
            stopped.push_back(spin.prizeIndex);
        } else {
            turning += spin.tween.TurnAt(spin.elapsed);
        }
    }
    // This repeats the loop's test on unchanged elapsed times, so exactly the spins added to the
    // resting angle are removed and none is counted twice.
    std::erase_if(spins_, [](const SpinInFlight& spin) {
        return spin.elapsed >= spin.tween.TotalSeconds();
    });
    // Dropping whole turns leaves the picture unchanged and stops the angle growing with every
    // spin, which would cost float precision.
    restingAngle_ = WithinOneTurn(restingAngle_);
    SetArrowAngle(restingAngle_ + turning);
    // Rewards are announced last, once the list and the wheel's angle are up to date.
    for (const std::size_t index : stopped) {
        OnSpinComplete(prizes_[index]);
    }
}

void UIRoulette::SetArrowAngle(float degrees) {
    // The plain angle is kept beside the rotation because FinalTurnTowards reads it back through
    // ArrowAngle.
    arrowAngle_ = degrees;
    arrow_->GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

const UserBoost* UIRoulette::GetBoost(unsigned boostId) const {
    for (const UserBoost& boost : boostController_->ShortBoosts()) {
        if (boost.BoostId() == boostId) {
            return &boost;
        }
    }
    return nullptr;
}

void UIRoulette::Grant(const Prize& prize) {
    const auto startBoost = [this](unsigned id) {
        if (const UserBoost* boost = GetBoost(id)) {
            boostController_->StartOrExtendBoost(*boost);
        } else {
            GetWorld().GetLog().Error("UIRoulette :: The boost controller has no short boost " +
                                      std::to_string(id) + "; the prize pays nothing.");
        }
    };
    // Each case returns, so the error below the switch is reached only by a number outside the
    // enum, such as one cast from a prize table.
    switch (prize.prizeType) {
        case PrizeType::SPINS:
            AddFreeSpins(prize.prizeAmount);
            return;
        case PrizeType::BOOST_X2:
            startBoost(ProductionBoostController::BOOST_ID_X2_S30);
            return;
        case PrizeType::BOOST_X4:
            startBoost(ProductionBoostController::BOOST_ID_X4_S30);
            return;
        case PrizeType::BOOST_X6:
            startBoost(ProductionBoostController::BOOST_ID_X6_S30);
            return;
        case PrizeType::TIME_WARP:
            receiveWindow_->Show(prize.prizeAmount,
                                 UITimeWarp::CalculateTimeWarp(GetWorld(), prize.prizeAmount));
            return;
        case PrizeType::CRYSTALS:
            crystalsController_->AddCrystals(prize.prizeAmount);
            return;
    }
    GetWorld().GetLog().Error("UIRoulette :: A prize of unknown type " +
                              std::to_string(static_cast<int>(prize.prizeType)) + " pays nothing.");
}

// Nothing is paid here, as Grant did that when the spin began. An empty text means an unknown
// prize type, which gets no sound, animation or event.
void UIRoulette::OnSpinComplete(const Prize& prize) {
    const std::string text = PrizeEventText(prize);
    if (text.empty()) {
        return;
    }
    audioManager_->PlaySound(REWARD_SOUND);
    switch (prize.prizeType) {
        case PrizeType::BOOST_X2:
            Replay(boostAnimations_[0].Get());
            break;
        case PrizeType::BOOST_X4:
            Replay(boostAnimations_[1].Get());
            break;
        case PrizeType::BOOST_X6:
            Replay(boostAnimations_[2].Get());
            break;
        case PrizeType::CRYSTALS:
            Replay(crystalsAnimation_.Get());
            break;
        // These two have no animation on the wheel, but still get the sound above and the event
        // below.
        case PrizeType::SPINS:
        case PrizeType::TIME_WARP:
            break;
    }
    AnalyticsEvents::spin_win_X.Raise(text);
}

// Deactivating first restarts an animation that still plays from an earlier prize.
void UIRoulette::Replay(engine::GameObject* animation) {
    if (animation != nullptr) {
        animation->SetActive(false);
        animation->SetActive(true);
    }
}

// Builds the analytics label: 20 crystals give "crystals_20" and a 900 second warp gives
// "timewarp_900s". Boost labels are fixed, since boosts ignore the amount.
std::string UIRoulette::PrizeEventText(const Prize& prize) {
    switch (prize.prizeType) {
        case PrizeType::SPINS:
            return WithNumber("free_spins_", prize.prizeAmount, "");
        case PrizeType::BOOST_X2:
            return "boost_x2_30s";
        case PrizeType::BOOST_X4:
            return "boost_x4_30s";
        case PrizeType::BOOST_X6:
            return "boost_x6_30s";
        case PrizeType::TIME_WARP:
            return WithNumber("timewarp_", prize.prizeAmount, "s");
        case PrizeType::CRYSTALS:
            return WithNumber("crystals_", prize.prizeAmount, "");
    }
    return {};
}

}  // namespace tankyard
