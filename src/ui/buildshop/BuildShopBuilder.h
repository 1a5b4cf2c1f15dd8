#pragma once

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Toggle.h"
#include "ui/buildshop/UIBuildShop.h"

namespace tankyard {

// Builds the build shop into a page of the shop panel, at the paths of BuildShopPaths: the
// amount button above a scrolling list whose rows are made when a vehicle is set. The rows find
// the money controller, the audio manager, the hub and the effects' pool when they are made, so
// the game manager, the audio, the hub and the effects (EffectsBuilder::Build) must be built by
// then.
class BuildShopBuilder {
public:
    // The quantities the amount button cycles through; 0 is as many as the cash pays for.
    static const std::vector<int32_t>& BUY_AMOUNTS();
    static constexpr float ROW_HEIGHT = 100;
    static constexpr float ROW_SPACING = 6;

    BuildShopBuilder() = delete;

    static UIBuildShop& Build(engine::GameObject& page, engine::Toggle& tab);
    // The recipe of one row, named "BuildItem" until the shop names it after its part.
    static engine::ObjectTemplate ItemTemplate();
};

}  // namespace tankyard
