#pragma once

#include <string_view>

namespace tankyard {

// Where BuildHub puts the hub's objects, as paths of names from the scene root. Tests, tools and
// automation scripts find the hub's widgets by these; they never change meaning.
struct HubPaths {
    // UIController and UICurrencyTexts.
    static constexpr std::string_view HUB = "Canvas/Hub";
    // The cash balance, "8K".
    static constexpr std::string_view CASH_TEXT = "Canvas/Hub/CashText";
    // The crystal count.
    static constexpr std::string_view CRYSTALS_TEXT = "Canvas/Hub/CrystalsText";
    // Build progress of the shown vehicle, "52%".
    static constexpr std::string_view PROGRESS_TEXT = "Canvas/Hub/ProgressText";
    // Production per second, "1.5K / sec".
    static constexpr std::string_view PRODUCTION_TEXT = "Canvas/Hub/ProductionText";
    // Pays the clicker production per tap; its label reads "$100".
    static constexpr std::string_view CLICKER_BUTTON = "Canvas/Hub/ClickerButton";

    // The panel of the build and upgrade shops, at the bottom of a portrait screen.
    static constexpr std::string_view SHOP_PANEL = "Canvas/ShopPanel";
    // Toggles, one of them on: the tab that is on shows its page.
    static constexpr std::string_view BUILD_TAB = "Canvas/ShopPanel/Tabs/BuildTab";
    static constexpr std::string_view UPGRADE_TAB = "Canvas/ShopPanel/Tabs/UpgradeTab";
    // The pages the shops build their lists into.
    static constexpr std::string_view BUILD_PAGE = "Canvas/ShopPanel/BuildShop";
    static constexpr std::string_view UPGRADE_PAGE = "Canvas/ShopPanel/UpgradeShop";
};

}  // namespace tankyard
