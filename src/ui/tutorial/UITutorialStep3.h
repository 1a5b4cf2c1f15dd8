#pragma once

#include "engine/ObjectRef.h"
#include "ui/buildshop/UIBuildShop.h"
#include "ui/tutorial/UIButtonTutorialStep.h"
#include "ui/upgradeshop/UIUpgradeShop.h"

namespace tankyard {

// Opens the upgrade tab with only the part rows in it and points at the first part's upgrade;
// the tap brings the special rows and the build tab back.
class UITutorialStep3 final : public UIButtonTutorialStep {
public:
    void SetUpgradeShop(UIUpgradeShop* shop) { upgradeShop_ = shop; }
    void SetBuildShop(UIBuildShop* shop) { buildShop_ = shop; }

    [[nodiscard]] engine::Button* TargetButton() const override;
    void OnButtonClick() override;

protected:
    void OnStepShown() override;

private:
    engine::ObjectRef<UIUpgradeShop> upgradeShop_;
    engine::ObjectRef<UIBuildShop> buildShop_;
};

}  // namespace tankyard
