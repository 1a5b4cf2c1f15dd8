/*
 * Lays out the shop panel as a row of two toggles over two pages that share the same area. Both
 * toggles join one group, and a UIShopTabs on the panel pairs each with its page and decides which
 * page is visible. The caller gets references to the panel, the tabs and the pages, so that the
 * shops can be filled in afterwards.
 */
#include "ui/hub/ShopPanelBuilder.h"

#include <string>

#include "engine/ui/ToggleGroup.h"
#include "ui/camera/CameraBuilder.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/Widgets.h"
#include "ui/hub/UIShopTabs.h"

namespace tankyard {

namespace {

constexpr float PANEL_HEIGHT = 440;
constexpr float TABS_HEIGHT = 56;

// The left edge is a fraction of the row: 0 gives the half from 0 to 0.5, and 0.5 the half from
// 0.5 to 1. Each tab is 8 narrower than its half, which keeps the two apart.
engine::Toggle& BuildTab(engine::GameObject& tabs, std::string name, float left,
                         std::string caption, engine::ToggleGroup& group) {
    engine::GameObject& object =
            Panel(tabs, std::move(name),
                  {.anchorMin = {left, 0}, .anchorMax = {left + 0.5f, 1}, .size = {-8, 0}},
                  UIPalette::BUTTON);
    Label(object, "Text", Stretch(), std::move(caption), {.fontSize = 24});
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetGroup(&group);
    return toggle;
}

// The size is relative to the panel, and the pivot holds the page at the bottom edge. The 72 taken
// off the height are the 8 above the tabs, their own 56 and 8 below them, so a panel 440 high
// leaves 368.
engine::GameObject& BuildPage(engine::GameObject& panel, std::string name) {
    return Widget(panel, std::move(name),
                  {.anchorMin = {0, 0},
                   .anchorMax = {1, 1},
                   .pivot = {0.5f, 0},
                   .size = {-16, -(TABS_HEIGHT + 16)}});
}

}  // namespace

ShopPanel BuildShopPanel(engine::GameObject& canvas) {
    engine::GameObject& panel = Panel(canvas, "ShopPanel",
                                      {.anchorMin = {0, 0},
                                       .anchorMax = {1, 0},
                                       .pivot = {0.5f, 0},
                                       .size = {0, PANEL_HEIGHT}},
                                      UIPalette::PANEL);
    engine::GameObject& tabs = Widget(panel, "Tabs",
                                      {.anchorMin = Anchor::TOP_LEFT,
                                       .anchorMax = Anchor::TOP_RIGHT,
                                       .pivot = Anchor::TOP,
                                       .position = {0, -8},
                                       .size = {-16, TABS_HEIGHT}});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    engine::Toggle& buildTab = BuildTab(tabs, "BuildTab", 0, "BUILD", group);
    engine::Toggle& upgradeTab = BuildTab(tabs, "UpgradeTab", 0.5f, "UPGRADE", group);
    // Turned on without an event; UIShopTabs reads the toggles when it starts and shows the build
    // page then.
    buildTab.SetIsOnWithoutNotify(true);
    engine::GameObject& buildPage = BuildPage(panel, "BuildShop");
    engine::GameObject& upgradePage = BuildPage(panel, "UpgradeShop");

    // A landscape screen is too short for the panel at the bottom: it stands at the right side.
    PlaceInLandscape(panel, {.anchorMin = {1, 0},
                             .anchorMax = {1, 1},
                             .pivot = {1, 0.5f},
                             .size = {LANDSCAPE_BUILD_PANEL_WIDTH, 0}});
    auto& pages = panel.AddComponent<UIShopTabs>();
    pages.AddTab(buildTab, buildPage);
    pages.AddTab(upgradeTab, upgradePage);
    return {panel, buildTab, buildPage, upgradeTab, upgradePage};
}

}  // namespace tankyard
