#pragma once

#include <string_view>

namespace tankyard {

// Where BuildUpgradeShop puts the upgrade shop's objects, as paths of names from the scene root.
// Tests, tools and automation scripts find the shop's widgets by these; they never change
// meaning.
struct UpgradeShopPaths {
    // UIUpgradeShop, on the upgrade page of the shop panel.
    static constexpr std::string_view SHOP = "Canvas/ShopPanel/UpgradeShop";
    // The scrolling list; its content holds the rows, made when the shop first shows.
    static constexpr std::string_view LIST = "Canvas/ShopPanel/UpgradeShop/List";
    static constexpr std::string_view ROWS = "Canvas/ShopPanel/UpgradeShop/List/Content";
    // The three special rows, in this order at the top of the list; each is shown only while it
    // has a step to sell. Their widgets are at the paths of OfflineItemPaths, and the clicker's
    // at those of ClickerShopItemPaths.
    static constexpr std::string_view OFFLINE_EARNINGS =
            "Canvas/ShopPanel/UpgradeShop/List/Content/OfflineEarnings";
    static constexpr std::string_view OFFLINE_TIME =
            "Canvas/ShopPanel/UpgradeShop/List/Content/OfflineTime";
    static constexpr std::string_view CLICKER = "Canvas/ShopPanel/UpgradeShop/List/Content/Clicker";
    // Below them a row per part of the shown vehicle, named by UIUpgradeShop::RowName ("Part03"),
    // with its widgets at the paths of UpgradeItemPaths.
};

// Where the builder puts a part row's widgets, as paths below the row.
struct UpgradeItemPaths {
    static constexpr std::string_view ICON = "Icon";
    // "more cash from Transmission", the name in green.
    static constexpr std::string_view NAME_TEXT = "NameText";
    // "Current production: 1.5K".
    static constexpr std::string_view CURRENT_PRODUCTION_TEXT = "CurrentProductionText";
    // The bonus of the next level, "+5%".
    static constexpr std::string_view PRODUCTION_INCREASE_TEXT = "ProductionIncreaseText";
    // UIRepeatFiller: a segment per level, the bought ones filled.
    static constexpr std::string_view UPGRADE_LEVEL = "UpgradeLevel";
    // Its label is the price of the next level, "100".
    static constexpr std::string_view BUY_BUTTON = "BuyButton";
};

// Where the builder puts an offline row's widgets, as paths below the row.
struct OfflineItemPaths {
    // "Current production 10%", or "Current production 1h" on the time row.
    static constexpr std::string_view CURRENT_TEXT = "CurrentText";
    // What the next step adds, "+1%" or "+6m".
    static constexpr std::string_view NEXT_TEXT = "NextText";
    // Its label is the price of the next step, "2K".
    static constexpr std::string_view BUY_BUTTON = "BuyButton";
};

}  // namespace tankyard
