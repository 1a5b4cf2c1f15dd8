#pragma once

#include "engine/GameObject.h"
#include "ui/prestige/UIPrestige.h"
#include "ui/upgradeshop/UIUpgradeShop.h"

namespace tankyard {

// The prestige window and the hub's button that opens it.
struct PrestigeScreen {
    UIPrestige& prestige;
    engine::GameObject& openButton;
};

// Builds the prestige window under the canvas at the paths of PrestigePaths, closed, and the
// hub's button that opens it, which the tutorial hides. The window refreshes `upgradeShop` after
// a prestige; the other screens it finds in the scene.
PrestigeScreen BuildPrestige(engine::GameObject& canvas, engine::GameObject& hub,
                             UIUpgradeShop& upgradeShop);

}  // namespace tankyard
