#pragma once

#include "economy/CrystalsController.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Text.h"
#include "ui/daily/UIDailyReward.h"

namespace tankyard {

// A day that adds crystals.
class UIDailyRewardCrystals final : public UIDailyReward {
public:
    void SetAmount(int amount) { amount_ = amount; }
    // Written "Crystals 5" when the reward starts.
    void SetAmountText(engine::Text* text) { amountText_ = text; }

    [[nodiscard]] int Amount() const { return amount_; }

protected:
    void Start() override;
    void Grant() override;

private:
    int amount_ = 0;
    engine::ObjectRef<engine::Text> amountText_;
    engine::ObjectRef<CrystalsController> crystalsController_;
};

}  // namespace tankyard
