#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"

namespace tankyard {

// Sweeps a material's cut-off back and forth between 0 and 1 at SPEED per second, resting
// PAUSE_SECONDS at each end: a surface that dissolves and builds up again, for looking at the
// cut-off shader.
class TestGradient final : public engine::Component {
public:
    static constexpr float SPEED = 0.3f;
    static constexpr float PAUSE_SECONDS = 2.0f;
    // The shader property "_Cutoff".
    static int CUTOFF();

    // The material whose cut-off moves; set by the builder. Without one the sweep runs unseen.
    void SetMaterial(std::shared_ptr<engine::Material> material) { m_ = std::move(material); }
    [[nodiscard]] float Value() const { return val_; }
    // Kept to 0..1; NaN counts as 0.
    void SetValue(float value);
    // Set: the value moves down; otherwise up.
    [[nodiscard]] bool Down() const { return dir_; }
    void SetDown(bool down) { dir_ = down; }
    // Seconds of rest before the value moves again.
    [[nodiscard]] float Delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds; }

protected:
    void Update() override;

private:
    std::shared_ptr<engine::Material> m_;
    float val_ = 0.0f;
    bool dir_ = false;
    float delay_ = 0.0f;
};

}  // namespace tankyard
