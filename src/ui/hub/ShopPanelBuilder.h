#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"

namespace tankyard {

// The shop panel's tabs and the pages they show, for the shops' builders.
struct ShopPanel {
    engine::GameObject& panel;
    engine::Toggle& buildTab;
    engine::GameObject& buildPage;
    engine::Toggle& upgradeTab;
    engine::GameObject& upgradePage;
};

// Builds the panel the shops share under the canvas at the paths of HubPaths: two tabs, "BUILD"
// (on) and "UPGRADE", above the page each shows. The pages are empty, filling the panel below
// the tabs; each shop builds its list into its page. Portrait puts the panel at the bottom of
// the screen, the camera drawing the tank above it.
ShopPanel BuildShopPanel(engine::GameObject& canvas);

}  // namespace tankyard
