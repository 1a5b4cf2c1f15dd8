/*
 * Start pairs the buttons with the controller's inventory by index, and Update then asks the clock
 * each frame whether the giveaway or the video is on offer. Both ways to a free boost end in
 * AddFreeBoost, which raises the stock first and launches the icon second. The wired flag set by
 * Start gates everything that touches the widgets unconditionally, so nothing is given or drawn
 * before Start has passed its check.
 */
#include "ui/boosts/UIProductionBoost.h"

#include <string>

#include "economy/ProductionBoostController.h"
#include "engine/Transform.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "numbers/MathUtils.h"
#include "services/AnalyticsEvents.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/boosts/BoostIconAnimation.h"
#include "ui/boosts/BoostsPaths.h"
#include "ui/boosts/UIBoostButton.h"
#include "ui/common/Placement.h"
#include "ui/common/Widgets.h"

namespace tankyard {

namespace {

float Minutes(Duration duration) {
    // A float count of minutes keeps the fraction: 90 seconds give 1.5, where whole minutes would
    // give 1.
    return std::chrono::duration<float, std::ratio<60>>(duration).count();
}

}  // namespace

UIProductionBoost::UIProductionBoost()
    : animDuration_(BoostIconAnimation::DEFAULT_DURATION), animCurve_(engine::Curve::EaseInOut()) {}

void UIProductionBoost::SetBoostButtons(std::vector<UIBoostButton*> buttons) {
    boostButtons_.assign(buttons.begin(), buttons.end());
}

void UIProductionBoost::Start() {
    boostController_ = &ProductionBoostController::Instance(GetWorld());
    // The check comes before the first use of a widget. When it fails, the buttons get no boosts
    // and neither listener is bound.
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    const auto inventory = boostController_->InventoryBoosts();
    for (std::size_t i = 0; i < boostButtons_.size(); ++i) {
        // With four buttons and three inventory boosts, index 3 hides its button. With more boosts
        // than buttons, the extra boosts simply get no button.
        if (i < inventory.size()) {
            boostButtons_[i]->SetBoost(inventory[i]);
        } else {
            boostButtons_[i]->GetGameObject().SetActive(false);
        }
    }
    freeBoostDescription_->SetText(
            "for " + MathUtils::FormatTime(boostController_->FREE_BOOST().BoostDuration(),
                                           TimeUnitNames::Full));
    Listen(watchAdButton_->OnAdWatched, &UIProductionBoost::OnAdWatched);
    Listen(freeBoostGiveawayButton_->onClick, &UIProductionBoost::OnGiveAwayButtonClick);
}

bool UIProductionBoost::IsWiredUp() const {
    using engine::IsWired;
    constexpr const char* BUILD = ": build the boost panel with BuildBoosts";
    // The chain stops at the first reference that fails, so later ones are not checked in that
    // call. An empty list of boost buttons passes.
    bool wired = IsWired(*this, watchAdButton_.Get(), std::string("the video button") + BUILD) &&
                 IsWired(*this, freeBoostDescription_.Get(),
                         std::string("the free boost's description") + BUILD) &&
                 IsWired(*this, freeBoostGiveawayButton_.Get(),
                         std::string("the giveaway button") + BUILD) &&
                 IsWired(*this, boostIconSource_.Get(), std::string("the icon source") + BUILD) &&
                 IsWired(*this, freeBoostGiveawaySign_.Get(),
                         std::string("the giveaway sign") + BUILD) &&
                 IsWired(*this, boostRoot_.Get(), std::string("the panel window") + BUILD) &&
                 IsWired(*this, timeLeftText_.Get(), std::string("the time left text") + BUILD) &&
                 IsWired(*this, timeLeftProgress_.Get(), std::string("the time left bar") + BUILD);
    for (const auto& button : boostButtons_) {
        wired = wired && IsWired(*this, button.Get(), std::string("a boost button") + BUILD);
    }
    return wired;
}

ProductionBoostController& UIProductionBoost::BoostController() const {
    // Looked up on demand as well as in Start, so that const queries such as IsFreeBoostAvailable
    // do not depend on Start having run. That is why the reference is mutable.
    if (!boostController_) {
        boostController_ = &ProductionBoostController::Instance(GetWorld());
    }
    return *boostController_;
}

Timestamp UIProductionBoost::Now() const {
    return BoostController().Now();
}

void UIProductionBoost::Update() {
    if (!wired_) {
        return;
    }
    // One answer drives all three objects, so the giveaway button and the video button are never
    // switched on together.
    const bool available = IsFreeBoostAvailable();
    freeBoostGiveawaySign_->SetActive(available);
    freeBoostGiveawayButton_->GetGameObject().SetActive(available);
    watchAdButton_->GetGameObject().SetActive(!available);
    UpdateBoostTimeLeft();
}

void UIProductionBoost::OpenBoostWindow() {
    // Only the window reference is needed here, so opening and closing work without the wired
    // flag.
    if (boostRoot_) {
        boostRoot_->SetActive(true);
    }
}

void UIProductionBoost::CloseBoostWindow() {
    if (boostRoot_) {
        boostRoot_->SetActive(false);
    }
}

bool UIProductionBoost::IsFreeBoostAvailable() const {
    if (!lastFreeBoostGiveawayTime_) {
        return true;
    }
    const std::optional<Timestamp>& activation = BoostController().LastFreeBoostActivationTime();
    // A use from before the giveaway does not start the wait. With the giveaway taken at hour 0
    // and a free boost used at hour 5, the next one is due at hour 53; if the last use moves to
    // hour 50, it is due at hour 98. Without any use it stays unavailable, however long ago it was
    // taken.
    if (!activation || *activation < *lastFreeBoostGiveawayTime_) {
        return false;
    }
    return Now() - *activation >= FREE_BOOST_GIVEAWAY_TIME;
}

// Fractional minutes, so that the wheel's 30-second boosts get a bar too; an entry without a
// total duration has no range, and its bar hides.
void UIProductionBoost::UpdateBoostTimeLeft() {
    Timestamp expiration;
    Duration total;
    const bool running = BoostController().LatestEndingBoost(expiration, total);
    // The total is read only when a boost runs, because the && stops otherwise. Both widgets are
    // switched before the early return below, so the countdown disappears once no boost runs.
    const bool hasRange = running && total > Duration::zero();
    timeLeftText_->GetGameObject().SetActive(running);
    timeLeftProgress_->GetGameObject().SetActive(hasRange);
    if (!running) {
        return;
    }
    const Duration left = expiration - Now();
    timeLeftText_->SetText(MathUtils::FormatTime(left, TimeUnitNames::Short));
    if (hasRange) {
        // Range and value must share the unit: a 5-minute boost with 90 seconds left gives a
        // maximum of 5 and a value of 1.5.
        timeLeftProgress_->SetMaxValue(Minutes(total));
        timeLeftProgress_->SetValue(Minutes(left));
    }
}

// Two taps can arrive in one frame, before the next update hides the button: the second finds
// the giveaway taken and gives nothing.
void UIProductionBoost::OnGiveAwayButtonClick() {
    if (!wired_ || !IsFreeBoostAvailable()) {
        return;
    }
    // From here IsFreeBoostAvailable is false: an earlier use is older than this giveaway, and one
    // at this very moment is zero hours old, not 48.
    lastFreeBoostGiveawayTime_ = Now();
    freeBoostGiveawaySign_->SetActive(false);
    AddFreeBoost();
}

void UIProductionBoost::OnAdWatched() {
    if (!wired_) {
        return;
    }
    // Raised here and not in AddFreeBoost, so that a giveaway is not counted as a watched video.
    AnalyticsEvents::ad_watched_boost.Raise();
    AddFreeBoost();
}

void UIProductionBoost::AddFreeBoost() {
    // Held by reference, since raising the count of a copy would be lost on return.
    InventoryBoost& free = BoostController().FREE_BOOST();
    free.SetCount(free.Count() + 1);
    DoIconAnimation();
}

// A fresh image rather than a copy of the source: a copy would take along the source's children,
// icons still in flight among them.
void UIProductionBoost::DoIconAnimation() {
    // This method is public, so it checks for itself even though both paths through AddFreeBoost
    // have done so.
    if (!wired_) {
        return;
    }
    engine::GameObject* target = FlightTarget();
    if (target == nullptr) {
        GetWorld().GetLog().Warning(
                "UIProductionBoost :: The first boost button has no icons to fly to; the free "
                "boost is in the stock without a flight.");
        return;
    }
    const auto* sourceRect = boostIconSource_->GetComponent<engine::RectTransform>();
    // The new icon is a child of the source, centred on it with no offset and given the same size,
    // so the flight starts exactly over it. A source without a rectangle gives a size of zero.
    engine::GameObject& icon =
            Widget(boostIconSource_->GetGameObject(), std::string(BoostsPaths::FLYING_ICON),
                   Pin(Anchor::CENTER, {0, 0},
                       sourceRect != nullptr ? sourceRect->SizeDelta() : glm::vec2(0.0f)));
    auto& image = icon.AddComponent<engine::Image>();
    image.SetSprite(boostIconSource_->Sprite(), boostIconSource_->SpriteImage());
    image.SetColor(boostIconSource_->GetColor());
    image.SetCornerRadius(boostIconSource_->CornerRadius());
    // The flying icon must not catch taps meant for the widgets it passes over.
    image.SetRaycastTarget(false);
    icon.GetTransform().SetLocalPosition({0, 0, 0});
    icon.AddComponent<BoostIconAnimation>().Init(target->GetTransform().Position(), animDuration_,
                                                 animCurve_);
}

engine::GameObject* UIProductionBoost::FlightTarget() const {
    // The emptiness test has to come first, because front() on an empty vector is undefined.
    if (boostButtons_.empty() || !boostButtons_.front()) {
        return nullptr;
    }
    engine::GameObject* icons =
            boostButtons_.front()->GetGameObject().Find(BoostButtonPaths::ICONS);
    // Icons already marked for destruction are no target, even if the search still finds them.
    return icons != nullptr && !icons->IsDestroyRequested() ? icons : nullptr;
}

}  // namespace tankyard
