#pragma once

#include <string>

#include "design/GameDesign.h"
#include "ui/upgradeshop/UIOfflineStepItem.h"

namespace tankyard {

// The offline earnings row of the upgrade shop: raises the share of production paid while the
// game is closed (OfflineEarningsManager::OfflineProductionModifier) one step of
// GameDesign::OFFLINE_CASH_MULTIPLIER at a time. The modifier is compared with the table's
// entries as an exact decimal, so 0.10 of a save is the entry 0.1.
class UIIncreaseOfflineEarningsItem final : public UIOfflineStepItem {
public:
    using StepData = GameDesign::OfflineCashMultiplierLevel;

    // The entry of GameDesign::OFFLINE_CASH_MULTIPLIER the next purchase buys; nullptr when
    // there is none.
    [[nodiscard]] const StepData* NextData() const { return nextData_; }

protected:
    [[nodiscard]] std::string CurrentValueText() const override;
    [[nodiscard]] std::string CurrentValueName() const override;
    Step FindNextStep() override;
    [[nodiscard]] std::string NextStepText() const override;
    [[nodiscard]] const BigNumber& NextStepPrice() const override;
    void ApplyNextStep() override;

private:
    const StepData* nextData_ = nullptr;
};

}  // namespace tankyard
