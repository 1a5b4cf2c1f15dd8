#pragma once

#include <chrono>
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "numbers/Duration.h"
#include "numbers/Timestamp.h"

namespace tankyard {

// The blitz game's hub button, its ten-minute cooldown and the saved record. A game starts its
// cooldown when its introduction opens and again when its tapping starts.
//
// The component sits on an object that is always active, so that the button follows the clock.
class UIBlitz final : public engine::Component {
public:
    static constexpr int TAPS_TO_BEAT = 50;
    static constexpr Duration BLITZ_TAPPING_TIME = std::chrono::seconds(10);
    static constexpr Duration BLITZ_COOLDOWN = std::chrono::minutes(10);
    // Far above what eleven seconds of tapping can reach, and far below where sums overflow: a
    // saved record beyond it is damaged and is brought back to it.
    static constexpr int MAX_RECORD = 10000;

    // All set by BuildBlitz before the component starts; they must live as long as it.
    void SetBlitzButton(engine::GameObject* button) { blitzButton_ = button; }
    void SetFirstTimeWindow(engine::GameObject* window) { firstTimeWindow_ = window; }
    void SetBeatRecordTimeWindow(engine::GameObject* window) { beatRecordTimeWindow_ = window; }

    // The record: the best winning tap count, 0 on a new game.
    [[nodiscard]] int PreviousAttemptTaps() const { return previousAttemptTaps_; }
    // A record below 0 or above MAX_RECORD is logged and clamped.
    void SetPreviousAttemptTaps(int taps);
    // The start of the last game; none on a new game.
    [[nodiscard]] const std::optional<Timestamp>& PrevBlitzTime() const { return prevBlitzTime_; }
    void SetPrevBlitzTime(std::optional<Timestamp> time) { prevBlitzTime_ = time; }
    // Starts the cooldown now.
    void MarkBlitzStarted();

    [[nodiscard]] bool IsBlitzAvailable() const;
    void OpenBlitzWindow();

protected:
    void Awake() override;
    void Start() override;
    // Shows the button while a game is available; a start time ahead of the clock, after the
    // clock was set back, is taken as now.
    void Update() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    [[nodiscard]] Timestamp Now() const;

    engine::ObjectRef<engine::GameObject> blitzButton_;
    engine::ObjectRef<engine::GameObject> firstTimeWindow_;
    engine::ObjectRef<engine::GameObject> beatRecordTimeWindow_;
    std::optional<Timestamp> prevBlitzTime_;
    int previousAttemptTaps_ = 0;
    // When the game scene came up: a new game's first blitz waits a cooldown from then.
    std::optional<Timestamp> sceneLoadedAt_;
    // Whether Start found every reference; a release build keeps the button inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
