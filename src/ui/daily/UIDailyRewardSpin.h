#pragma once

#include "engine/ObjectRef.h"
#include "ui/daily/UIDailyReward.h"
#include "ui/wheel/UIRoulette.h"

namespace tankyard {

// A day that adds free spins of the prize wheel.
class UIDailyRewardSpin final : public UIDailyReward {
public:
    void SetAmount(int amount) { amount_ = amount; }
    void SetRoulette(UIRoulette* roulette) { roulette_ = roulette; }

    [[nodiscard]] int Amount() const { return amount_; }

protected:
    void Grant() override;

private:
    int amount_ = 0;
    engine::ObjectRef<UIRoulette> roulette_;
};

}  // namespace tankyard
