#pragma once

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "ui/daily/UIDailyReward.h"

namespace tankyard {

// A day that adds uses of an inventory boost.
class UIDailyRewardBoost final : public UIDailyReward {
public:
    void SetAmount(int amount) { amount_ = amount; }
    void SetBoostId(unsigned boostId) { boostId_ = boostId; }
    void SetRewardAnimation(engine::GameObject* animation) { rewardAnimation_ = animation; }

    [[nodiscard]] int Amount() const { return amount_; }
    [[nodiscard]] unsigned BoostId() const { return boostId_; }

protected:
    // A boost id that names no inventory boost grants nothing and is logged.
    void Grant() override;

private:
    int amount_ = 1;
    unsigned boostId_ = 0;
    engine::ObjectRef<engine::GameObject> rewardAnimation_;
};

}  // namespace tankyard
