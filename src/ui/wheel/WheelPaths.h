#pragma once

#include <array>
#include <string_view>

namespace tankyard {

// Where BuildWheel puts the prize wheel's objects and the hub's button that opens it, as paths
// of names from the scene root. Tests, tools and automation scripts find them by these; they
// never change meaning.
struct WheelPaths {
    static constexpr std::string_view OPEN_BUTTON = "Canvas/Hub/WheelButton";
    // UIRoulette; always active, the window below it comes and goes.
    static constexpr std::string_view WHEEL = "Canvas/Wheel";
    static constexpr std::string_view WINDOW = "Canvas/Wheel/Window";
    // The turning disc; the segments' points are its children, in prize order.
    static constexpr std::string_view DISC = "Canvas/Wheel/Window/Panel/Disc";
    static constexpr std::string_view FREE_SPIN_BUTTON = "Canvas/Wheel/Window/Panel/SpinButton";
    static constexpr std::string_view FREE_ICON = "Canvas/Wheel/Window/Panel/SpinButton/FreeIcon";
    // Active while free spins are left; its text is their number.
    static constexpr std::string_view FREE_SPINS = "Canvas/Wheel/Window/Panel/FreeSpins";
    static constexpr std::string_view FREE_SPINS_TEXT =
            "Canvas/Wheel/Window/Panel/FreeSpins/CountText";
    // Its caption is the price in crystals.
    static constexpr std::string_view BUY_SPIN_BUTTON = "Canvas/Wheel/Window/Panel/BuySpinButton";
    static constexpr std::string_view COST_TEXT = "Canvas/Wheel/Window/Panel/BuySpinButton/Text";
    static constexpr std::string_view WATCH_AD_BUTTON = "Canvas/Wheel/Window/Panel/WatchAdButton";
    // Shown when a spin for crystals finds too few: OK closes it, the store button closes it and
    // opens the crystal store.
    static constexpr std::string_view CRYSTALS_SHORT = "Canvas/Wheel/Window/CrystalsShort";
    static constexpr std::string_view CRYSTALS_SHORT_OK_BUTTON =
            "Canvas/Wheel/Window/CrystalsShort/Panel/OkButton";
    static constexpr std::string_view CRYSTALS_SHORT_STORE_BUTTON =
            "Canvas/Wheel/Window/CrystalsShort/Panel/StoreButton";
    // The reward animations of the x2, x4 and x6 boosts and of crystals.
    static constexpr std::array<std::string_view, 3> BOOST_ANIMATIONS = {
            "Canvas/Wheel/Window/Panel/BoostX2Animation",
            "Canvas/Wheel/Window/Panel/BoostX4Animation",
            "Canvas/Wheel/Window/Panel/BoostX6Animation",
    };
    static constexpr std::string_view CRYSTALS_ANIMATION =
            "Canvas/Wheel/Window/Panel/CrystalsAnimation";
    static constexpr std::string_view CLOSE_BUTTON = "Canvas/Wheel/Window/Panel/CloseButton";
};

}  // namespace tankyard
