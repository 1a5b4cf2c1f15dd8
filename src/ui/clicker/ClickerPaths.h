#pragma once

#include <string_view>

namespace tankyard {

// Where the clicker's builders put their objects, as paths of names from the scene root. Tests,
// tools and automation scripts find the clicker's widgets by these; they never change meaning.
struct ClickerPaths {
    // UIClickerMiniGame; always active, the window below it comes and goes.
    static constexpr std::string_view MINI_GAME = "Canvas/ClickerChallenge";
    // Inactive between offers.
    static constexpr std::string_view CHALLENGE_WINDOW = "Canvas/ClickerChallenge/Window";
    // The instruction of an offer, the tap count, then the result: "Taps: 12", "Too slow!".
    static constexpr std::string_view CLICKS_COUNTER =
            "Canvas/ClickerChallenge/Window/Panel/ClicksCounter";
    // A ProgressBar that fills with the counted taps.
    static constexpr std::string_view CLICKS_BAR = "Canvas/ClickerChallenge/Window/Panel/ClicksBar";
    // The time left of the offer or the challenge, then when the next offer comes.
    static constexpr std::string_view TIMER_TEXT = "Canvas/ClickerChallenge/Window/Panel/TimerText";
    // Empty until a result, then "x3" for a success or the taps made, "29 / 30".
    static constexpr std::string_view RESULT_BADGE =
            "Canvas/ClickerChallenge/Window/Panel/ResultBadge";
    // The tap target; hidden while a result is shown.
    static constexpr std::string_view CHALLENGE_BUTTON =
            "Canvas/ClickerChallenge/Window/Panel/ChallengeButton";
    // Reads "SKIP" during an offer, until the first counted tap, and "CLOSE" on a result.
    static constexpr std::string_view SKIP_BUTTON =
            "Canvas/ClickerChallenge/Window/Panel/SkipButton";
};

// Where ClickerShopItemTemplate puts the row's widgets, as paths below the row, wherever the list
// that holds the row puts it.
struct ClickerShopItemPaths {
    // The cash step's button; its label is the price, "1K".
    static constexpr std::string_view BUY_BUTTON = "BuyButton";
    // The video step's button, in the buy button's place.
    static constexpr std::string_view AD_BUTTON = "AdButton";
    // "+100%".
    static constexpr std::string_view INCREASE_TEXT = "IncreaseText";
    // "Current production 100".
    static constexpr std::string_view CURRENT_PRODUCTION_TEXT = "CurrentProductionText";
};

}  // namespace tankyard
