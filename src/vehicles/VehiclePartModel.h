#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "design/VehiclePartGameDesign.h"
#include "design/VehicleType.h"
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"

namespace tankyard {

// Runtime state of one part: how many stages are built and its upgrade level, with every
// calculation the economy and the shops make from that state and the part's design.
class VehiclePartModel {
public:
    static constexpr int32_t MAX_UPGRADE_LEVEL = 5;

    // Production bonus at upgrade levels 1 to 5; levels replace, not add to, each other.
    static const std::array<Decimal, MAX_UPGRADE_LEVEL>& UPGRADE_PERCENTAGE();

    // id is the 1-based position of the part in its vehicle's design; throws std::out_of_range
    // when the vehicle has no such part.
    VehiclePartModel(int32_t id, tankyard::VehicleType vehicleType);
    virtual ~VehiclePartModel() = default;
    VehiclePartModel(VehiclePartModel&&) = default;
    VehiclePartModel& operator=(VehiclePartModel&&) = delete;
    VehiclePartModel(const VehiclePartModel&) = delete;
    VehiclePartModel& operator=(const VehiclePartModel&) = delete;

    [[nodiscard]] virtual int32_t Stage() const { return stage_; }
    // Callers keep the value within 0 to StagesCount(); Progress() follows it.
    virtual void SetStage(int32_t value);
    // Back to stage 0, progress 0 and upgrade level 0.
    virtual void ResetProgress();

    [[nodiscard]] float Progress() const { return progress_; }
    void SetProgress(float value) { progress_ = value; }

    [[nodiscard]] int32_t UpgradeLevel() const { return upgradeLevel_; }
    // Throws std::out_of_range outside 0 to MaxUpgradeLevel(), so that a damaged save is
    // rejected where it is read rather than failing later in the production tick.
    void SetUpgradeLevel(int32_t value);

    [[nodiscard]] tankyard::VehicleType VehicleType() const { return vehicleType_; }
    [[nodiscard]] const VehiclePartGameDesign& PartGameDesign() const { return *design_; }
    [[nodiscard]] const std::string& Name() const { return design_->Name; }
    [[nodiscard]] int32_t StagesCount() const { return design_->StagesCount; }
    [[nodiscard]] int32_t MaxUpgradeLevel() const { return MAX_UPGRADE_LEVEL; }

    // The price of the next upgrade level; only while UpgradeLevel() < MaxUpgradeLevel().
    [[nodiscard]] const BigNumber& UpgradeCost() const;

    // Cash per second of the built stages with the upgrade bonus. The production tick sums it
    // over every part every second, so it is kept up to date by the setters instead of being
    // computed on each call.
    [[nodiscard]] const BigNumber& Production() const { return production_; }

    // The part's total production after one more stage; zero once the part is finished.
    [[nodiscard]] BigNumber CalculateNextStageProduction() const;

    // The price of the next amount stages, or of all that remain when fewer do. Constant time.
    [[nodiscard]] BigNumber CalculateBuildCost(int32_t amount) const;

    // How many of the next stages money pays for in a row. On return money holds their price;
    // when not even one is affordable it holds the price of that one stage instead. Logarithmic
    // in the stages left.
    int32_t CalculateBuildAmount(BigNumber& money) const;

private:
    [[nodiscard]] BigNumber ProductionAt(int32_t stage) const;
    // Index of the first stage price still to pay; a stage below 0 counts as 0, and the design
    // cuts any range that runs past its last price, so a stage beyond the count buys nothing.
    [[nodiscard]] std::size_t FirstUnbuiltIndex() const;

    const VehiclePartGameDesign* design_;
    tankyard::VehicleType vehicleType_;
    int32_t stage_ = 0;
    float progress_ = 0.0f;
    int32_t upgradeLevel_ = 0;
    BigNumber production_;
};

}  // namespace tankyard
