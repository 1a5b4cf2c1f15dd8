#pragma once

#include "engine/GameObject.h"
#include "ui/upgradeshop/UIUpgradeShop.h"

namespace tankyard {

// Builds the prestige window under the canvas at the paths of PrestigePaths, closed, and the
// hub's button that opens it, which it returns so that the tutorial can hide it. The window
// refreshes `upgradeShop` after a prestige; the other screens it finds in the scene.
engine::GameObject& BuildPrestige(engine::GameObject& canvas, engine::GameObject& hub,
                                  UIUpgradeShop& upgradeShop);

}  // namespace tankyard
