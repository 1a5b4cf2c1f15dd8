/*
 * Shows one inventory boost and lets the player use or buy it. Start looks up the controllers and
 * connects the clicks; SetBoost may come before or after it, and whichever comes second fills in
 * the texts. From then on Update reads the stock and the running boost anew in each frame, so a
 * change made elsewhere shows without any notification. Using a boost takes one from the stock and
 * passes it to the boost controller, while buying trades crystals for one more in stock. Until
 * Start has found everything, wired_ is false and the widgets are left alone.
 */
#include "ui/boosts/UIBoostButton.h"

#include <chrono>
#include <string>
#include <utility>

#include "economy/CrystalsController.h"
#include "economy/ProductionBoostController.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"
#include "services/AnalyticsEvents.h"
#include "services/AudioManager.h"
#include "ui/boosts/UIBoostIconSelector.h"

namespace tankyard {

namespace {

constexpr engine::Color USABLE_TINT{1, 1, 1, 1};
constexpr engine::Color UNUSABLE_TINT{0.5f, 0.5f, 0.5f, 1};

// Keeps fractions of a second, so the bar moves smoothly instead of in whole steps.
float Seconds(Duration duration) {
    return std::chrono::duration<float>(duration).count();
}

}  // namespace

void UIBoostButton::Start() {
    boostController_ = &ProductionBoostController::Instance(GetWorld());
    crystalsController_ =
            GetWorld().FindObjectOfType<CrystalsController>(engine::IncludeInactive::Yes);
    audioManager_ = GetWorld().FindObjectOfType<AudioManager>(engine::IncludeInactive::Yes);
    // Comes after the lookups because it checks two of their results as well.
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    Listen(useButton_->onClick, &UIBoostButton::OnUseButtonClick);
    Listen(buyButton_->onClick, &UIBoostButton::OnBuyButtonClick);
    ShowBoost();
}

// Stops at the first missing reference. The boost controller is not on the list, since Instance
// returns a reference and so leaves no null to test for.
bool UIBoostButton::IsWiredUp() const {
    using engine::IsWired;
    constexpr const char* BUILD = ": build the boost panel with BuildBoosts";
    return IsWired(*this, countRoot_.Get(), std::string("the count badge") + BUILD) &&
           IsWired(*this, countText_.Get(), std::string("the count text") + BUILD) &&
           IsWired(*this, multiplierText_.Get(), std::string("the multiplier text") + BUILD) &&
           IsWired(*this, durationText_.Get(), std::string("the duration text") + BUILD) &&
           IsWired(*this, useButton_.Get(), std::string("the use button") + BUILD) &&
           IsWired(*this, buyButton_.Get(), std::string("the buy button") + BUILD) &&
           IsWired(*this, costText_.Get(), std::string("the cost text") + BUILD) &&
           IsWired(*this, timeLeftText_.Get(), std::string("the time left text") + BUILD) &&
           IsWired(*this, timeLeftProgress_.Get(), std::string("the time left bar") + BUILD) &&
           IsWired(*this, iconSelector_.Get(), std::string("the icon selector") + BUILD) &&
           IsWired(*this, shopWindow_.Get(), std::string("the crystal shop window") + BUILD) &&
           IsWired(*this, enabledRoot_.Get(), std::string("the usable look") + BUILD) &&
           IsWired(*this, disabledRoot_.Get(), std::string("the unusable look") + BUILD) &&
           IsWired(*this, crystalsController_.Get(),
                   "a CrystalsController in the loaded scenes: build the game manager with "
                   "BuildGameManager") &&
           IsWired(*this, audioManager_.Get(),
                   "an AudioManager in the loaded scenes: build the audio with BuildAudio");
}

// Keeps a pointer and not a copy: the boost must outlive the button, and using or buying changes
// the inventory's own count.
void UIBoostButton::SetBoost(InventoryBoost& boost) {
    boost_ = &boost;
    if (wired_) {
        ShowBoost();
    }
}

void UIBoostButton::ShowBoost() {
    if (boost_ == nullptr) {
        return;
    }
    SetBoostDuration(boost_->BoostDuration());
    SetBoostMultiplier(boost_->BoostMultiplier());
    // The price is written only here, so a cost that changes later shows after the next SetBoost,
    // unlike the count, which Update refreshes.
    costText_->SetText(std::to_string(boost_->Cost()));
}

// Before Start has succeeded only the field changes; the text that Start then shows comes from the
// boost itself.
void UIBoostButton::SetBoostMultiplier(const Decimal& multiplier) {
    boostMultiplier_ = multiplier;
    if (!wired_) {
        return;
    }
    if (UIBoostIconSelector* selector = iconSelector_.Get()) {
        selector->SelectIcon(multiplier);
    }
    // Appended piece by piece: GCC 12 at -O3 takes "x" + std::string&& for overlapping copies.
    std::string text = "x";
    text += multiplier.ToString();
    multiplierText_->SetText(std::move(text));
}

void UIBoostButton::SetBoostDuration(Duration duration) {
    boostDuration_ = duration;
    if (wired_) {
        durationText_->SetText(MathUtils::FormatTime(duration, TimeUnitNames::Short));
    }
}

void UIBoostButton::SetCount(int count) {
    count_ = count;
    if (!wired_) {
        return;
    }
    countRoot_->SetActive(count > 0);
    SetUsable(count > 0);
    countText_->SetText(std::to_string(count));
}

void UIBoostButton::SetUsable(bool usable) {
    usable_ = usable;
    if (!wired_) {
        return;
    }
    // A boost above the multiplier limit keeps the usable look even with none in stock, though
    // usable_ still records the real state.
    if (!HasUnusableLook()) {
        enabledRoot_->SetActive(true);
        disabledRoot_->SetActive(false);
        return;
    }
    enabledRoot_->SetActive(usable);
    disabledRoot_->SetActive(!usable);
    // The icons are the flying icons' target, which the panel copes without; so does the tint.
    if (UIBoostIconSelector* selector = iconSelector_.Get()) {
        selector->SetIconTint(usable ? USABLE_TINT : UNUSABLE_TINT);
    }
}

bool UIBoostButton::HasUnusableLook() const {
    return boost_ != nullptr &&
           boost_->BoostMultiplier() <= Decimal(MAX_MULTIPLIER_WITH_UNUSABLE_LOOK);
}

void UIBoostButton::Update() {
    if (!wired_ || boost_ == nullptr) {
        return;
    }
    // Must come first: the buttons and the look below go by the count it stores.
    SetCount(boost_->Count());
    ShowButtons();
    Boost entry;
    const bool active = boostController_->TryGetBoost(boost_->BoostId(), entry);
    // Corrects the look SetCount has just set from the stock alone: with 0 in stock and the boost
    // running, the button stays usable.
    SetUsable(active || Count() > 0);
    durationText_->GetGameObject().SetActive(!active);
    multiplierText_->GetGameObject().SetActive(!active);
    ShowTimeLeft(active, entry);
}

void UIBoostButton::ShowButtons() {
    const bool stocked = Count() > 0;
    // With a cost of 15, a stock of 2 shows the use button and a stock of 0 the buy button; with a
    // cost of 0 and no stock neither shows.
    useButton_->GetGameObject().SetActive(stocked);
    buyButton_->GetGameObject().SetActive(!stocked && boost_->Cost() > 0);
}

// The wheel's short boosts share the inventory's ids, so the entry may be one of theirs; a bar
// whose maximum is 0 would have no range to show, so it hides and the text stays.
void UIBoostButton::ShowTimeLeft(bool active, const Boost& entry) {
    // The entry is read only when active is true; otherwise the lookup found nothing to put in it.
    const bool timed = active && entry.expirationTime.has_value();
    const bool hasRange = timed && entry.duration.has_value() && *entry.duration > Duration::zero();
    timeLeftText_->GetGameObject().SetActive(timed);
    timeLeftProgress_->GetGameObject().SetActive(hasRange);
    if (!timed) {
        return;
    }
    const Duration left = *entry.expirationTime - boostController_->Now();
    timeLeftText_->SetText(MathUtils::FormatTime(left, TimeUnitNames::Short));
    if (hasRange) {
        // A boost of 5 minutes with 2 left gives a maximum of 300 and a value of 120.
        timeLeftProgress_->SetMaxValue(Seconds(*entry.duration));
        timeLeftProgress_->SetValue(Seconds(left));
    }
}

void UIBoostButton::OnUseButtonClick() {
    // Asks the boost for its count and not count_, which may date from the last frame, so a second
    // click can't take the stock below 0.
    if (!wired_ || boost_ == nullptr || boost_->Count() <= 0) {
        return;
    }
    boost_->SetCount(boost_->Count() - 1);
    SetCount(boost_->Count());
    audioManager_->PlaySound(USE_SOUND);
    boostController_->StartOrExtendBoost(*boost_);
    AnalyticsEvents::use_boost_xX.Raise(boost_->BoostMultiplier());
}

// The free boost has no price; selling it for nothing would make it endless.
void UIBoostButton::OnBuyButtonClick() {
    if (!wired_ || boost_ == nullptr || boost_->Cost() <= 0) {
        return;
    }
    // Exactly enough is enough: at a cost of 15, 15 crystals buy the boost and 14 open the shop
    // window.
    if (crystalsController_->Crystals() < boost_->Cost()) {
        shopWindow_->SetActive(true);
        return;
    }
    AnalyticsEvents::buy_boost_xX.Raise(boost_->BoostMultiplier());
    // Nothing afterwards asks whether the spending worked, so the check above has to stay ahead of
    // it.
    crystalsController_->SpendCrystals(boost_->Cost());
    // The badge and the buttons follow in the next Update.
    boost_->SetCount(boost_->Count() + 1);
}

}  // namespace tankyard
