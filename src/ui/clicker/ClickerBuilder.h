#pragma once

#include "engine/GameObject.h"
#include "ui/clicker/UIClickerShopItem.h"
#include "ui/common/Placement.h"

namespace tankyard {

// Builds the clicker challenge under the canvas at the paths of ClickerPaths, its window closed:
// the first offer comes five minutes after the challenge starts with the scene. The challenge
// pays its reward through the MoneyController it finds when it starts, so the game manager must
// be built by then. Build it after the other windows, so that an offer shows above them.
void BuildClickerMiniGame(engine::GameObject& canvas);

// Builds one clicker row under `parent` at `placement`, named "ClickerShopItem", with its widgets
// at the paths of ClickerShopItemPaths below it. The row finds the MoneyController and the
// AudioManager in the loaded scenes when it starts. Its ad button is a plain button: whoever
// offers the video binds it and calls UIClickerShopItem::OnAdVideoSuccess with the reward.
UIClickerShopItem& BuildClickerShopItem(engine::GameObject& parent, const Placement& placement);

// Builds a window holding the clicker row at the paths of ClickerPaths, closed, and the hub's
// button that opens it: where the row lives until the upgrade shop holds it.
void BuildClickerUpgradeWindow(engine::GameObject& canvas, engine::GameObject& hub);

}  // namespace tankyard
