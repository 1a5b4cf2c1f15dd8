#pragma once

#include <chrono>
#include <optional>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "numbers/Duration.h"
#include "numbers/Timestamp.h"

namespace tankyard {

class UIOfflineEarnings;

// Turns a pause of the application of at least MIN_OFFLINE_TIME into an opening of the offline
// window, which pays the time since the pause began.
//
// Only a pause counts: engine time, and with it production, stands still while the application
// is paused, so that time is owed. A loss of focus alone leaves the game running and producing,
// so the handler does not listen to focus at all, and a restore that brings a focus notice with
// its pause notice pays once. Each pause is paid at most once: its start is forgotten as soon as
// its resume has been handled.
//
// Disabled, it hears nothing: the rewarded-video broker switches it off while a video is
// outstanding, since leaving the game for the video is not time away.
class AppPause final : public engine::Component {
public:
    static constexpr Duration MIN_OFFLINE_TIME = std::chrono::minutes(1);

    // The window to open; set by the window's builder, it must live as long as the handler.
    void SetOfflineEarnings(UIOfflineEarnings* window) { offlineEarnings_ = window; }

    // When the pause being waited out began; none between pauses.
    [[nodiscard]] const std::optional<Timestamp>& PauseStart() const { return pauseStart_; }

    // Notes now (UTC) as the start of the pause.
    void HandleApplicationPause();
    // After a pause of at least MIN_OFFLINE_TIME, makes its start the last time in game and
    // opens the offline window; either way the pause is done with.
    void HandleApplicationResume();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    [[nodiscard]] Timestamp Now() const;

    std::optional<Timestamp> pauseStart_;
    engine::ObjectRef<UIOfflineEarnings> offlineEarnings_;
};

}  // namespace tankyard
