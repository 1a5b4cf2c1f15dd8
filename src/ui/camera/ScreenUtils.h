#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/World.h"

namespace tankyard {

// Tells of the screen turning between portrait and landscape. One per world: a second one
// destroys its own object when it awakes, so a scene that is loaded twice keeps the first.
// Landscape means the landscape-left orientation only; every other one counts as portrait.
class ScreenUtils final : public engine::Component {
public:
    // Raised in the first frame whose screen is in the other orientation than the frame before.
    engine::Event<> onScreenOrientationChange;

    // The world's instance, nullptr when there is none.
    [[nodiscard]] static ScreenUtils* Instance(engine::World& world);
    [[nodiscard]] static bool IsLandscape(engine::World& world);

protected:
    void Awake() override;
    void Update() override;
    // Drops every listener, so that none is left waiting on an instance that is gone.
    void OnDestroy() override;

private:
    bool isInstance_ = false;
    bool oldOrientation_ = false;
};

}  // namespace tankyard
