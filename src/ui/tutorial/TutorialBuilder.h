#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/buildshop/UIBuildShop.h"
#include "ui/hub/UIController.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/upgradeshop/UIUpgradeShop.h"

namespace tankyard {

// What the tutorial's steps point at and what it hides while it runs.
struct TutorialTargets {
    UIBuildShop& buildShop;
    UIUpgradeShop& upgradeShop;
    UIController& hub;
    // The last step's control: a hub control that is always enabled and that the tutorial never
    // hides.
    engine::Button& lastStep;
    // Hub controls kept out of a new player's way until the tutorial ends.
    std::vector<engine::GameObject*> hidden;
};

// Builds the tutorial under the canvas at the paths of TutorialPaths, above everything built
// before it: the first build, the clicker, the first upgrade, then the last step's control.
// No step shows until the vehicle selection calls CheckTutorialStart.
UITutorial& BuildTutorial(engine::GameObject& canvas, const TutorialTargets& targets);

}  // namespace tankyard
