#pragma once

#include <span>

#include "engine/GameObject.h"
#include "ui/cashshop/CashOffer.h"
#include "ui/cashshop/CrystalPack.h"

namespace tankyard {

// Builds the crystal shop under the canvas at the paths of CashShopPaths, closed: a row of
// crystal packs sold through the shop's store and one UIBuyCash per cash offer, in the order
// given. Also builds the "+" button beside the hub's crystal count, which it returns so that the
// tutorial can hide it.
engine::GameObject& BuildCashShop(engine::GameObject& canvas, engine::GameObject& hub,
                                  std::span<const CrystalPack> packs,
                                  std::span<const CashOffer> offers);

}  // namespace tankyard
