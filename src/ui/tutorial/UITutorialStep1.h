#pragma once

#include "engine/ObjectRef.h"
#include "ui/buildshop/UIBuildShop.h"
#include "ui/tutorial/UIButtonTutorialStep.h"

namespace tankyard {

// Points at the first build button; the list stays put while it does.
class UITutorialStep1 final : public UIButtonTutorialStep {
public:
    void SetBuildShop(UIBuildShop* shop) { buildShop_ = shop; }

    [[nodiscard]] engine::Button* TargetButton() const override;
    void OnButtonClick() override;

protected:
    void OnStepShown() override;

private:
    engine::ObjectRef<UIBuildShop> buildShop_;
};

}  // namespace tankyard
