#pragma once

#include <string>

#include "design/GameDesign.h"
#include "ui/upgradeshop/UIOfflineStepItem.h"

namespace tankyard {

// The offline time row of the upgrade shop: raises the longest absence that is paid
// (OfflineEarningsManager::OfflineMaxTime) one step of GameDesign::OFFLINE_TIME at a time.
class UIIncreaseOfflineTimeItem final : public UIOfflineStepItem {
public:
    using StepData = GameDesign::OfflineTimeLevel;

    // The entry of GameDesign::OFFLINE_TIME the next purchase buys; nullptr when there is none.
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
