#pragma once

#include <cstdint>

#include "effects/AnimationPool.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Image.h"

namespace tankyard {

// The stages a purchase in the build shop built, floating off the shop's row with the part's
// picture: "+10". The effects sit below the screens, so the row does not read the shop's row
// itself: the row's builder binds EmitInstances to the row's report of each purchase, which
// brings the stages it granted.
class EmitBuildItemEffect final : public engine::Component {
public:
    // The part's picture, set by the row's builder; it must live as long as the component.
    void SetIcon(engine::Image* icon) { icon_ = icon; }

    void EmitInstances(std::int32_t stagesBought);

protected:
    // Finds the animation pool among the loaded scenes.
    void Awake() override;

private:
    engine::ObjectRef<engine::Image> icon_;
    engine::ObjectRef<AnimationPool> animationPool_;
    bool wired_ = false;
};

}  // namespace tankyard
