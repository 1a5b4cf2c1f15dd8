#pragma once

#include "ui/tutorial/UIButtonTutorialStep.h"

namespace tankyard {

// Points at a hub control chosen in the scene, one the tutorial never hides.
class UITutorialStep4 final : public UIButtonTutorialStep {
public:
    void OnButtonClick() override;
};

}  // namespace tankyard
