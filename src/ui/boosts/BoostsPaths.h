#pragma once

#include <array>
#include <string_view>

namespace tankyard {

// Where BuildBoosts puts the boost panel's objects and the hub's button that opens it, as paths
// of names from the scene root. Tests, tools and automation scripts find them by these; they
// never change meaning.
struct BoostsPaths {
    // The hub's button that opens the window.
    static constexpr std::string_view OPEN_BUTTON = "Canvas/Hub/BoostsButton";
    // Active exactly while a free boost can be taken.
    static constexpr std::string_view GIVEAWAY_SIGN = "Canvas/Hub/BoostsButton/GiveawaySign";
    // UIProductionBoost; always active, the window below it comes and goes.
    static constexpr std::string_view PANEL = "Canvas/BoostPanel";
    // Inactive until opened.
    static constexpr std::string_view WINDOW = "Canvas/BoostPanel/Window";
    // The time left of the boost that ends last, "4m 59s"; active while a timed boost runs.
    static constexpr std::string_view TIME_LEFT_TEXT =
            "Canvas/BoostPanel/Window/Panel/TimeLeftText";
    // A ProgressBar of that time in minutes; hidden when the boost has no total duration.
    static constexpr std::string_view TIME_LEFT_BAR = "Canvas/BoostPanel/Window/Panel/TimeLeftBar";
    // UIBoostButton, one per inventory boost in the inventory's order: x2, x4, x6, x8.
    static constexpr std::array<std::string_view, 4> BOOST_BUTTONS = {
            "Canvas/BoostPanel/Window/Panel/Boosts/Boost1",
            "Canvas/BoostPanel/Window/Panel/Boosts/Boost2",
            "Canvas/BoostPanel/Window/Panel/Boosts/Boost3",
            "Canvas/BoostPanel/Window/Panel/Boosts/Boost4",
    };
    // "for 5 minutes".
    static constexpr std::string_view FREE_BOOST_DESCRIPTION =
            "Canvas/BoostPanel/Window/Panel/FreeBoost/Description";
    // Takes the giveaway; active while one can be taken.
    static constexpr std::string_view GIVEAWAY_BUTTON =
            "Canvas/BoostPanel/Window/Panel/FreeBoost/GiveawayButton";
    // A free boost for a rewarded video; active while no giveaway can be taken.
    static constexpr std::string_view WATCH_AD_BUTTON =
            "Canvas/BoostPanel/Window/Panel/FreeBoost/WatchAdButton";
    // The image the flying icons are made after; they fly from it as its children named
    // FLYING_ICON.
    static constexpr std::string_view ICON_SOURCE = "Canvas/BoostPanel/Window/Panel/FreeBoost/Icon";
    static constexpr std::string_view FLYING_ICON = "FlyingIcon";
    // Shown over the window when a purchase finds too few crystals: OK closes it, the store
    // button closes it and opens the crystal store.
    static constexpr std::string_view CRYSTALS_SHORT = "Canvas/BoostPanel/Window/CrystalsShort";
    static constexpr std::string_view CRYSTALS_SHORT_OK_BUTTON =
            "Canvas/BoostPanel/Window/CrystalsShort/Panel/OkButton";
    static constexpr std::string_view CRYSTALS_SHORT_STORE_BUTTON =
            "Canvas/BoostPanel/Window/CrystalsShort/Panel/StoreButton";
    static constexpr std::string_view CLOSE_BUTTON = "Canvas/BoostPanel/Window/Panel/CloseButton";
};

// Where BuildBoosts puts a boost button's widgets, as paths below the button.
struct BoostButtonPaths {
    // UIBoostIconSelector, the target of the flying icons; one icon per multiplier below it,
    // named "X2", "X4", "X6", "X8".
    static constexpr std::string_view ICONS = "Icons";
    // The stock badge, active while the stock is above 0, and its count, "2".
    static constexpr std::string_view COUNT = "Count";
    static constexpr std::string_view COUNT_TEXT = "Count/CountText";
    // "x2" and "5m"; hidden while the boost runs.
    static constexpr std::string_view MULTIPLIER_TEXT = "MultiplierText";
    static constexpr std::string_view DURATION_TEXT = "DurationText";
    // Active while the stock is above 0.
    static constexpr std::string_view USE_BUTTON = "UseButton";
    // Active while the stock is 0 and the boost has a price; its label is the price, "15".
    static constexpr std::string_view BUY_BUTTON = "BuyButton";
    // While the boost runs: the time left, "4m 59s", and a ProgressBar of it in seconds.
    static constexpr std::string_view TIME_LEFT_TEXT = "TimeLeftText";
    static constexpr std::string_view TIME_LEFT_BAR = "TimeLeftBar";
    // Of the two looks exactly one is active; only the x2 button ever shows the unusable one.
    static constexpr std::string_view USABLE_LOOK = "UsableLook";
    static constexpr std::string_view UNUSABLE_LOOK = "UnusableLook";
};

}  // namespace tankyard
