/*
 * Keeps the player's cash and pays into it from two sources: taps of the clicker button and a
 * routine that ticks once a second. Each change of the balance goes through SetUserMoney, which
 * clamps it, rebuilds its text and raises the event. A tick works out its pay afresh from the
 * vehicle parts, the combined boost and the production increase, so a change in any of them counts
 * from the next tick. Start launches the routine and OnDestroy stops it.
 */
#include "economy/MoneyController.h"

#include "economy/ProductionBoostController.h"
#include "engine/World.h"
#include "numbers/BigInteger.h"
#include "numbers/MathUtils.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

MoneyController::MoneyController()
    : userMoney_(BigInteger(START_MONEY)), clickerProduction_(START_CLICKER_PRODUCTION) {}

void MoneyController::SetUserMoney(const BigNumber& value) {
    userMoney_ = value < 0 ? BigNumber::ZERO() : value;
    UpdateUserMoneyText();
}

// No limit is applied and no event is raised here; only the stored text changes.
void MoneyController::SetClickerProduction(const BigNumber& value) {
    clickerProduction_ = value;
    SetClickerProductionFormattedText(MathUtils::PrefixBigNumber(value));
}

void MoneyController::AddMoney(const BigNumber& money) {
    SetUserMoney(userMoney_ + money);
}

// Returns nothing to show a failure, so callers must check first. Spending 150 from 100 logs the
// error, gives -50 and ends at 0.
void MoneyController::SpendMoney(const BigNumber& money) {
    if (money > userMoney_) {
        GetWorld().GetLog().Error("Can't spend more than user has money.");
    }
    SetUserMoney(userMoney_ - money);
}

void MoneyController::ResetMoney() {
    SetUserMoney(BigInteger(START_MONEY));
    SetClickerProduction(START_CLICKER_PRODUCTION);
}

BigNumber MoneyController::CalculateBaseProduction() const {
    // Starting from 1 means a tick pays something even without vehicles. Parts producing 5 and 7
    // give 13.
    BigNumber production = BigNumber::ONE();
    VehicleModelsManager* manager = FindVehicleModelsManager();
    if (manager == nullptr) {
        return production;
    }
    for (const auto& entry : manager->VehicleModels()) {
        for (const VehiclePartModel& part : entry.model.parts()) {
            production += part.Production();
        }
    }
    return production;
}

BigNumber MoneyController::CalculateBoostedProduction() const {
    const BigNumber base = CalculateBaseProduction();
    const Decimal multiplier = FindBoostController().CombinedBoost();
    // A combined boost of 0 counts as no boost, so it cannot wipe out the production. With a base
    // of 13, a boost of 2 and an increase of 3, the tick pays 78.
    const BigNumber boosted = multiplier == Decimal(0) ? base : base * multiplier;
    return boosted * ProductionIncrease();
}

void MoneyController::OnClickerProduce() {
    AddMoney(clickerProduction_);
}

void MoneyController::StartMoneyUpdateRoutine() {
    if (IsRoutineRunning(moneyUpdateRoutine_)) {
        return;
    }
    moneyUpdateRoutine_ = StartRoutine(MoneyUpdateRoutine());
}

void MoneyController::StopMoneyUpdateRoutine() {
    // Clearing the flag ends the loop condition of MoneyUpdateRoutine, and stopping the handle
    // drops a wait in progress.
    isRunning_ = false;
    StopRoutine(moneyUpdateRoutine_);
}

void MoneyController::UpdateUserMoneyText() {
    userMoneyText_ = MathUtils::PrefixBigNumber(userMoney_);
    UserMoneyTextChanged.Raise(userMoneyText_);
}

void MoneyController::Start() {
    UpdateUserMoneyText();
    StartMoneyUpdateRoutine();
    SetClickerProductionFormattedText(MathUtils::PrefixBigNumber(clickerProduction_));
}

void MoneyController::OnDestroy() {
    StopMoneyUpdateRoutine();
}

engine::Routine MoneyController::MoneyUpdateRoutine() {
    isRunning_ = true;
    while (isRunning_) {
        // The wait comes before the payment, so starting the routine pays nothing at once.
        co_await engine::WaitForSeconds{1.0};
        AddMoney(CalculateBoostedProduction());
    }
}

VehicleModelsManager* MoneyController::FindVehicleModelsManager() const {
    // The found manager is cached and looked up again once it is gone. A failed search is repeated
    // at the next call, so a manager that appears later is picked up.
    if (!vehicleModelsManager_.IsAlive()) {
        vehicleModelsManager_ = VehicleModelsManager::Instance(GetWorld());
    }
    return vehicleModelsManager_.Get();
}

int MoneyController::ProductionIncrease() const {
    const ProductionIncreaseSource* source = productionIncreaseSource_.Get();
    // 1 leaves the product in CalculateBoostedProduction unchanged when the source is missing or
    // destroyed.
    return source != nullptr ? source->ProductionIncrease() : 1;
}

const ProductionBoostController& MoneyController::FindBoostController() const {
    if (!boostController_.IsAlive()) {
        boostController_ = &ProductionBoostController::Instance(GetWorld());
    }
    return *boostController_;
}

}  // namespace tankyard
