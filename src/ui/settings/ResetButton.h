#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"

namespace tankyard {

class MoneyController;
class ProgressController;
class UIBuildShop;
class UIController;
class UIUpgradeShop;

// Throws away the build progress and the cash when the button on the same object is clicked:
// every part of every vehicle back to stage 0 and upgrade level 0, 8000 cash and a clicker
// production of 100. Crystals, boosts, the prestige and the open vehicles stay; the next save
// writes the reset values. It sits behind the settings window's confirmation, never on the hub.
class ResetButton final : public engine::Component {
public:
    void ResetProgress();

protected:
    // Finds the button on its object and the controllers and screens of the loaded scenes.
    void Start() override;

private:
    [[nodiscard]] bool IsWiredUp() const;

    engine::ObjectRef<engine::Button> button_;
    engine::ObjectRef<ProgressController> progressController_;
    engine::ObjectRef<MoneyController> moneyController_;
    engine::ObjectRef<UIController> uiController_;
    engine::ObjectRef<UIBuildShop> uiBuildShop_;
    engine::ObjectRef<UIUpgradeShop> uiUpgradeShop_;
    bool wired_ = false;
};

}  // namespace tankyard
