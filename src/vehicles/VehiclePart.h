#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design/VehicleType.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "numbers/BigNumber.h"

namespace tankyard {

class VehicleModelsManager;
class VehiclePartModel;

// One part of the shown vehicle's content, bound to the model of the part it shows: all state
// and every calculation are the model's. The writes are virtual because the subclasses act on
// them: a material part redraws its stage, an aggregate passes the write on to its sub-parts.
class VehiclePart : public engine::Component {
public:
    // id is the 1-based position of the part in its vehicle's design.
    VehiclePart(int32_t id, tankyard::VehicleType vehicleType);

    [[nodiscard]] int32_t Id() const { return id_; }
    [[nodiscard]] tankyard::VehicleType VehicleType() const { return vehicleType_; }

    // The manager of the loaded scenes, looked up again when the cached one is gone. Throws
    // std::logic_error when no scene has one: the vehicle belongs in the game scene.
    [[nodiscard]] tankyard::VehicleModelsManager& VehicleModelsManager() const;
    // Bound on first use and kept for the component's lifetime; the model outlives it.
    [[nodiscard]] VehiclePartModel& PartModel() const;

    [[nodiscard]] int32_t Stage() const;
    virtual void SetStage(int32_t value);
    [[nodiscard]] int32_t UpgradeLevel() const;
    virtual void SetUpgradeLevel(int32_t value);
    [[nodiscard]] int32_t StagesCount() const;
    [[nodiscard]] int32_t MaxUpgradeLevel() const;
    // The model back to stage 0 and level 0, then stage 0 written through SetStage so that a
    // subclass redraws it.
    virtual void ResetProgress();

    [[nodiscard]] const std::string& Name() const;
    [[nodiscard]] float Progress() const;
    [[nodiscard]] const BigNumber& Production() const;
    // Only while UpgradeLevel() < MaxUpgradeLevel().
    [[nodiscard]] const BigNumber& UpgradeCost() const;
    [[nodiscard]] const std::string& RequirementsText() const;
    [[nodiscard]] bool IsFinished() const;
    // One flag per requirement of the part; it may be built when every flag is true.
    [[nodiscard]] std::vector<bool> RequirementsMet() const;

    [[nodiscard]] BigNumber CalculateNextStageProduction() const;
    [[nodiscard]] BigNumber CalculateBuildCost(int32_t buyAmount) const;
    // How many of the next stages cost pays for; on return cost holds their price (see
    // VehiclePartModel::CalculateBuildAmount).
    int32_t CalculateBuildAmount(BigNumber& cost) const;

private:
    int32_t id_;
    tankyard::VehicleType vehicleType_;
    mutable engine::ObjectRef<tankyard::VehicleModelsManager> vehicleModelsManager_;
    mutable VehiclePartModel* partModel_ = nullptr;
};

}  // namespace tankyard
