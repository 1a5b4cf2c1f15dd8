#pragma once

#include <array>
#include <string_view>

namespace tankyard {

// Where BuildTimeWarp puts the time-warp window's objects, the receive window's and the hub's
// button that opens the first, as paths of names from the scene root. Tests, tools and automation
// scripts find them by these; they never change meaning.
struct TimeWarpPaths {
    // The hub's button that opens the window.
    static constexpr std::string_view OPEN_BUTTON = "Canvas/Hub/WarpButton";
    // Active exactly while the free warp can be taken.
    static constexpr std::string_view GIVEAWAY_SIGN = "Canvas/Hub/WarpButton/GiveawaySign";
    // UITimeWarp; always active, the window below it comes and goes.
    static constexpr std::string_view TIME_WARP = "Canvas/TimeWarp";
    // Inactive until opened.
    static constexpr std::string_view WINDOW = "Canvas/TimeWarp/Window";
    // UITimeWarpFreeWindow; active while the free warp can be taken.
    static constexpr std::string_view FREE_OFFER = "Canvas/TimeWarp/Window/Panel/FreeOffer";
    // The amount on offer, "36K".
    static constexpr std::string_view FREE_EARNINGS_TEXT =
            "Canvas/TimeWarp/Window/Panel/FreeOffer/EarningsText";
    static constexpr std::string_view FREE_ACTIVATE_BUTTON =
            "Canvas/TimeWarp/Window/Panel/FreeOffer/ActivateButton";
    // UITimeWarpPaidWindow; active in the free offer's place while that waits.
    static constexpr std::string_view VIDEO_OFFER = "Canvas/TimeWarp/Window/Panel/VideoOffer";
    static constexpr std::string_view VIDEO_EARNINGS_TEXT =
            "Canvas/TimeWarp/Window/Panel/VideoOffer/EarningsText";
    static constexpr std::string_view VIDEO_WATCH_BUTTON =
            "Canvas/TimeWarp/Window/Panel/VideoOffer/WatchAdButton";
    // UIBuyTimeWarpButton, one per crystal offer, shortest first.
    static constexpr std::array<std::string_view, 3> BUY_OFFERS = {
            "Canvas/TimeWarp/Window/Panel/BuyOffers/Offer1",
            "Canvas/TimeWarp/Window/Panel/BuyOffers/Offer2",
            "Canvas/TimeWarp/Window/Panel/BuyOffers/Offer3",
    };
    // Shown over the window when a purchase finds too few crystals: OK closes it, the store
    // button closes it and opens the crystal store.
    static constexpr std::string_view CRYSTALS_SHORT = "Canvas/TimeWarp/Window/CrystalsShort";
    static constexpr std::string_view CRYSTALS_SHORT_OK_BUTTON =
            "Canvas/TimeWarp/Window/CrystalsShort/Panel/OkButton";
    static constexpr std::string_view CRYSTALS_SHORT_STORE_BUTTON =
            "Canvas/TimeWarp/Window/CrystalsShort/Panel/StoreButton";
    static constexpr std::string_view CLOSE_BUTTON = "Canvas/TimeWarp/Window/Panel/CloseButton";

    // UITimeWarpReceiveWindow; always active, the window below it comes and goes. Built after
    // the time-warp window, so that it shows above it.
    static constexpr std::string_view RECEIVE = "Canvas/TimeWarpReceive";
    static constexpr std::string_view RECEIVE_WINDOW = "Canvas/TimeWarpReceive/Window";
    // "You used 3600 second timewarp and got".
    static constexpr std::string_view RECEIVE_TIME_WARP_TEXT =
            "Canvas/TimeWarpReceive/Window/Panel/TimeWarpText";
    // The amount, "36K".
    static constexpr std::string_view RECEIVE_EARNINGS_TEXT =
            "Canvas/TimeWarpReceive/Window/Panel/EarningsText";
    // Credits the amount and closes the window.
    static constexpr std::string_view RECEIVE_CLOSE_BUTTON =
            "Canvas/TimeWarpReceive/Window/Panel/CloseButton";
};

// Where BuildTimeWarp puts a crystal offer's widgets, as paths below the offer.
struct BuyTimeWarpPaths {
    // The warp's length as a plain number of seconds, "3600".
    static constexpr std::string_view DURATION_TEXT = "DurationText";
    // The amount on offer, "36K".
    static constexpr std::string_view RECEIVE_TEXT = "ReceiveText";
    // Its label is the price in crystals, "20".
    static constexpr std::string_view BUY_BUTTON = "BuyButton";
};

}  // namespace tankyard
