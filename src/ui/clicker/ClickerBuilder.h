#pragma once

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"

namespace tankyard {

// Builds the clicker challenge under the canvas at the paths of ClickerPaths, its window closed:
// the first offer comes five minutes after the challenge starts with the scene. The challenge
// pays its reward through the MoneyController it finds when it starts, so the game manager must
// be built by then. Build it after the other windows, so that an offer shows above them.
void BuildClickerMiniGame(engine::GameObject& canvas);

// The recipe of one clicker row, named "ClickerShopItem", `height` pixels tall and as wide as the
// list that holds it makes it, with its widgets at the paths of ClickerShopItemPaths below it.
// The row finds the MoneyController and the AudioManager in the loaded scenes when it awakes.
// Its ad button holds a UIWatchAdButton whose reward grants the row's video step.
engine::ObjectTemplate ClickerShopItemTemplate(float height);

}  // namespace tankyard
