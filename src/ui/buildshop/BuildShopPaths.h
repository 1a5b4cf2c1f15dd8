#pragma once

#include <string_view>

namespace tankyard {

// Where BuildShopBuilder puts the build shop's objects, as paths of names from the scene root.
// Tests, tools and automation scripts find the shop's widgets by these; they never change
// meaning.
struct BuildShopPaths {
    // UIBuildShop, on the build page of the shop panel.
    static constexpr std::string_view SHOP = "Canvas/ShopPanel/BuildShop";
    // Cycles the quantity; its label reads "+1", "+10", "+100" or "MAX".
    static constexpr std::string_view AMOUNT_BUTTON = "Canvas/ShopPanel/BuildShop/AmountButton";
    // The scrolling list; its content holds a row per part, named by UIBuildShop::RowName.
    static constexpr std::string_view LIST = "Canvas/ShopPanel/BuildShop/List";
    static constexpr std::string_view ROWS = "Canvas/ShopPanel/BuildShop/List/Content";
};

// Where the row builder puts a row's widgets, as paths below the row ("Part03").
struct BuildItemPaths {
    static constexpr std::string_view ICON = "Icon";
    static constexpr std::string_view NAME_TEXT = "NameText";
    // "3/10".
    static constexpr std::string_view STAGE_TEXT = "StageText";
    static constexpr std::string_view PROGRESS_BAR = "ProgressBar";
    // "+$1.2K/sec"; empty once the part is finished.
    static constexpr std::string_view ADD_PRODUCTION_TEXT = "AddProductionText";
    // "5 Hull / 10 Turret", the met ones in green; shown instead of the buy elements while the
    // part is locked.
    static constexpr std::string_view REQUIREMENTS_TEXT = "RequirementsText";
    // Its label is the price of the next purchase, "1.5K".
    static constexpr std::string_view BUY_BUTTON = "BuyButton";
    // Shown once the part is finished.
    static constexpr std::string_view MAXED_OUT = "MaxedOut";
    // Shown for a moment when the part unlocks.
    static constexpr std::string_view OPEN_ANIMATION = "OpenAnimation";
};

}  // namespace tankyard
