#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace tankyard {

// Switches its object off a set time after each time it is switched on: how a floating text or
// a flash leaves the screen, and how a pooled effect becomes free for the next request.
class DisableAfterSeconds final : public engine::Component {
public:
    explicit DisableAfterSeconds(float seconds = 1.0f) { SetSeconds(seconds); }

    [[nodiscard]] float Seconds() const { return seconds_; }
    // Negative and NaN count as 0, which switches the object off in the next frame.
    void SetSeconds(float seconds);

protected:
    void OnEnable() override;

private:
    engine::Routine DisableLater(double seconds);

    float seconds_ = 1.0f;
    engine::RoutineHandle wait_;
};

}  // namespace tankyard
