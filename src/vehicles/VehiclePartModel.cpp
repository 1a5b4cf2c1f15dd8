/*
 * Computes what a part earns and costs from its built stages, its upgrade level and the prices and
 * production in its design. The setters store the state and recompute the kept production, so both
 * must go through ProductionAt. The cost methods change nothing in the model: they turn the stage
 * into an index into the design's stage prices and let the design do the sums.
 */
#include "vehicles/VehiclePartModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "design/GameDesign.h"

namespace tankyard {

namespace {

// The model keeps the address of the result, so the design must outlive it.
const VehiclePartGameDesign& DesignOf(int32_t id, VehicleType vehicleType) {
    const auto& parts = GameDesign::VEHICLES_BY_TYPE().at(vehicleType)->Parts();
    if (id < 1 || static_cast<std::size_t>(id) > parts.size()) {
        throw std::out_of_range("VehiclePartModel :: no part " + std::to_string(id) + " in " +
                                std::string(VehicleTypeName(vehicleType)));
    }
    return *parts[static_cast<std::size_t>(id - 1)];
}

}  // namespace

const std::array<Decimal, VehiclePartModel::MAX_UPGRADE_LEVEL>&
VehiclePartModel::UPGRADE_PERCENTAGE() {
    static const std::array<Decimal, MAX_UPGRADE_LEVEL> percentages{
            Decimal::Parse("0.05"), Decimal::Parse("0.1"), Decimal::Parse("0.15"),
            Decimal::Parse("0.2"), Decimal::Parse("0.25")};
    return percentages;
}

VehiclePartModel::VehiclePartModel(int32_t id, tankyard::VehicleType vehicleType)
    : design_(&DesignOf(id, vehicleType)), vehicleType_(vehicleType), production_(0) {}

void VehiclePartModel::SetStage(int32_t value) {
    stage_ = value;
    // With 4 stages, stage 3 gives 0.25 * 3 = 0.75.
    progress_ = (1.0f / static_cast<float>(StagesCount())) * static_cast<float>(value);
    production_ = ProductionAt(stage_);
}

void VehiclePartModel::ResetProgress() {
    // A virtual call, so an override of SetStage runs during a reset too.
    SetStage(0);
    SetProgress(0.0f);
    SetUpgradeLevel(0);
}

void VehiclePartModel::SetUpgradeLevel(int32_t value) {
    // Checked before anything is written, so a rejected level leaves the model as it was.
    if (value < 0 || value > MAX_UPGRADE_LEVEL) {
        throw std::out_of_range("VehiclePartModel :: upgrade level " + std::to_string(value) +
                                " is outside 0 to " + std::to_string(MAX_UPGRADE_LEVEL) + " for " +
                                Name());
    }
    upgradeLevel_ = value;
    production_ = ProductionAt(stage_);
}

const BigNumber& VehiclePartModel::UpgradeCost() const {
    // The current level is the index of the next one's price: level 0 reads entry 0, the price of
    // level 1.
    return design_->UpgradeCosts.at(static_cast<std::size_t>(upgradeLevel_));
}

BigNumber VehiclePartModel::ProductionAt(int32_t stage) const {
    // With a production of 100 per stage, stage 3 and level 2, the base is 300, the bonus is entry
    // 1, 0.1, and the result is 330.
    const BigNumber base = design_->Production * stage;
    if (upgradeLevel_ <= 0)
        return base;
    return base + base * UPGRADE_PERCENTAGE()[static_cast<std::size_t>(upgradeLevel_ - 1)];
}

BigNumber VehiclePartModel::CalculateNextStageProduction() const {
    if (stage_ == StagesCount())
        return BigNumber(0);
    return ProductionAt(stage_ + 1);
}

std::size_t VehiclePartModel::FirstUnbuiltIndex() const {
    return static_cast<std::size_t>(std::max(stage_, 0));
}

BigNumber VehiclePartModel::CalculateBuildCost(int32_t amount) const {
    // A negative amount counts as 0; cast as it is, it would become a huge count and price all the
    // remaining stages.
    return design_->BuildCostSum(FirstUnbuiltIndex(),
                                 static_cast<std::size_t>(std::max(amount, 0)));
}

int32_t VehiclePartModel::CalculateBuildAmount(BigNumber& money) const {
    const std::size_t first = FirstUnbuiltIndex();
    // Counted before money is overwritten below. With prices 10, 20 and 40 left, 35 gives 2 and
    // leaves 30, while 5 gives 0 and leaves 10.
    const std::size_t count = design_->AffordableBuildCostCount(first, money);
    // With not even one stage affordable, the price of that one is what the shop shows as the
    // price to reach; a finished part has none and leaves 0.
    money = design_->BuildCostSum(first, std::max<std::size_t>(count, 1));
    return static_cast<int32_t>(count);
}

}  // namespace tankyard
