#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"
#include "ui/upgradeshop/UIUpgradeShop.h"

namespace tankyard {

// Builds the upgrade shop into a page of the shop panel, at the paths of UpgradeShopPaths: a
// scrolling list filling the page, whose rows are made when the shop first shows. The rows find
// the money controller, the audio manager, the offline earnings manager and the ads broker when
// they are made, so the game manager, the audio, the ads and the start-up scene must be there by
// then. `tab` is the toggle that shows the page.
UIUpgradeShop& BuildUpgradeShop(engine::GameObject& page, engine::Toggle& tab);

}  // namespace tankyard
