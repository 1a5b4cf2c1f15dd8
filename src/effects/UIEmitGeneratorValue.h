#pragma once

#include "effects/AnimationPool.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace tankyard {

class MoneyController;

// The cash a tap of the clicker pays, floating off the clicker: "$" and the clicker production
// as the hub shows it, at the component's position. The builder binds EmitInstance to the
// control that pays.
class UIEmitGeneratorValue final : public engine::Component {
public:
    void EmitInstance();

protected:
    // Finds the money controller and the animation pool among the loaded scenes.
    void Awake() override;

private:
    engine::ObjectRef<AnimationPool> animationPool_;
    engine::ObjectRef<MoneyController> moneyController_;
    bool wired_ = false;
};

}  // namespace tankyard
