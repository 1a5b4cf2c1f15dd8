/*
 * Runs the cooldown of the blitz game against the UTC clock and picks the introduction to open.
 * Update shows the hub button from IsBlitzAvailable each frame, and opening an introduction
 * restarts the wait.
 */
#include "ui/blitz/UIBlitz.h"

#include <algorithm>
#include <string>

#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

void UIBlitz::SetPreviousAttemptTaps(int taps) {
    const int clamped = std::clamp(taps, 0, MAX_RECORD);
    // The record can be set before the component is in a world, where there is no log to reach; it
    // is clamped all the same.
    if (clamped != taps && IsInWorld()) {
        GetWorld().GetLog().Warning("UIBlitz :: The blitz record of " + std::to_string(taps) +
                                    " taps is out of reach; it counts as " +
                                    std::to_string(clamped) + ".");
    }
    previousAttemptTaps_ = clamped;
}

void UIBlitz::Awake() {
    sceneLoadedAt_ = Now();
}

void UIBlitz::Start() {
    wired_ = IsWiredUp();
}

bool UIBlitz::IsWiredUp() const {
    using engine::IsWired;
    constexpr const char* BUILD = ": build the blitz game with BuildBlitz";
    return IsWired(*this, blitzButton_.Get(), std::string("the hub button") + BUILD) &&
           IsWired(*this, firstTimeWindow_.Get(), std::string("the first introduction") + BUILD) &&
           IsWired(*this, beatRecordTimeWindow_.Get(),
                   std::string("the record introduction") + BUILD);
}

Timestamp UIBlitz::Now() const {
    return Timestamp::FromTicks(GetWorld().GetClock().UtcNowTicks());
}

void UIBlitz::MarkBlitzStarted() {
    prevBlitzTime_ = Now();
}

bool UIBlitz::IsBlitzAvailable() const {
    const Timestamp now = Now();
    if (prevBlitzTime_) {
        // After a start at 12:00 the game is available from 12:10 on. A start ahead of the clock
        // counts as now, which gives false.
        return now >= std::min(*prevBlitzTime_, now) + BLITZ_COOLDOWN;
    }
    return sceneLoadedAt_ && now >= *sceneLoadedAt_ + BLITZ_COOLDOWN;
}

void UIBlitz::Update() {
    if (!wired_) {
        return;
    }
    // The corrected time has to be stored: taken as now afresh in each frame, the cooldown would
    // not begin to run down until the clock caught up.
    if (prevBlitzTime_ && *prevBlitzTime_ > Now()) {
        GetWorld().GetLog().Warning(
                "UIBlitz :: The last blitz game started after now; its cooldown counts from now.");
        prevBlitzTime_ = Now();
    }
    blitzButton_->SetActive(IsBlitzAvailable());
}

void UIBlitz::OpenBlitzWindow() {
    if (!wired_) {
        return;
    }
    // Decided before MarkBlitzStarted gives prevBlitzTime_ a value. A record of 50 opens the
    // record's introduction, 49 the first one.
    const bool hasRecord = prevBlitzTime_.has_value() && previousAttemptTaps_ >= TAPS_TO_BEAT;
    (hasRecord ? beatRecordTimeWindow_ : firstTimeWindow_)->SetActive(true);
    MarkBlitzStarted();
}

}  // namespace tankyard
