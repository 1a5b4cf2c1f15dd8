#pragma once

#include <string>

#include "economy/ProductionIncreaseSource.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "numbers/BigNumber.h"

namespace tankyard {

class ProductionBoostController;
class VehicleModelsManager;

// The player's cash: the balance, the cash paid per tap of the clicker button, and the
// production tick that pays every part's production, boosted, once per second of engine time.
// The balance is never negative: every write goes through SetUserMoney, which clamps.
//
// The component holds the display texts of both amounts rather than widgets; the hub shows them
// and listens to UserMoneyTextChanged.
class MoneyController final : public engine::Component {
public:
    static constexpr int START_MONEY = 8000;
    static constexpr int START_CLICKER_PRODUCTION = 100;

    // Starts with 8000 cash and a clicker production of 100; the save then overwrites both.
    MoneyController();

    [[nodiscard]] const BigNumber& UserMoney() const { return userMoney_; }
    // A value below 0 becomes 0; the balance text is refreshed.
    void SetUserMoney(const BigNumber& value);

    [[nodiscard]] const BigNumber& ClickerProduction() const { return clickerProduction_; }
    // Also sets ClickerProductionFormattedText to the display form of the value.
    void SetClickerProduction(const BigNumber& value);
    [[nodiscard]] const std::string& ClickerProductionFormattedText() const {
        return clickerProductionFormattedText_;
    }
    void SetClickerProductionFormattedText(std::string text) {
        clickerProductionFormattedText_ = std::move(text);
    }

    // The display form of the balance, rebuilt on every change of it.
    [[nodiscard]] const std::string& UserMoneyText() const { return userMoneyText_; }
    engine::Event<const std::string&> UserMoneyTextChanged;

    void AddMoney(const BigNumber& money);
    // Screens check that the cash covers the amount first; an overspend is logged as an error and
    // leaves the balance at 0.
    void SpendMoney(const BigNumber& money);
    // 8000 cash and a clicker production of 100, as for a new game.
    void ResetMoney();

    // 1 + the production of every part of every vehicle, open or not, without boosts.
    [[nodiscard]] BigNumber CalculateBaseProduction() const;
    // The base production times every boost in force and the production increase: the cash one
    // tick pays.
    [[nodiscard]] BigNumber CalculateBoostedProduction() const;
    // The one source of a production increase, asked for as long as it exists; without one the
    // increase is 1.
    void SetProductionIncreaseSource(ProductionIncreaseSource* source) {
        productionIncreaseSource_ = source;
    }

    // One tap of the clicker button.
    void OnClickerProduce();

    // At most one tick routine runs: starting again while one runs does nothing.
    void StartMoneyUpdateRoutine();
    void StopMoneyUpdateRoutine();
    [[nodiscard]] bool IsRunning() const { return isRunning_; }

    void UpdateUserMoneyText();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine MoneyUpdateRoutine();
    [[nodiscard]] VehicleModelsManager* FindVehicleModelsManager() const;
    // Throws std::logic_error when the world has no start-up scene.
    [[nodiscard]] const ProductionBoostController& FindBoostController() const;
    [[nodiscard]] int ProductionIncrease() const;

    BigNumber userMoney_;
    BigNumber clickerProduction_;
    std::string clickerProductionFormattedText_;
    std::string userMoneyText_;
    bool isRunning_ = false;
    engine::RoutineHandle moneyUpdateRoutine_;
    mutable engine::ObjectRef<VehicleModelsManager> vehicleModelsManager_;
    mutable engine::ObjectRef<ProductionBoostController> boostController_;
    engine::ObjectRef<ProductionIncreaseSource> productionIncreaseSource_;
};

}  // namespace tankyard
