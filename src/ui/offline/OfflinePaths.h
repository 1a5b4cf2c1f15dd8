#pragma once

#include <string>
#include <string_view>

namespace tankyard {

// Where OfflineBuilder puts the offline earnings screen's objects, as paths of names from the
// scene root. Tests, tools and automation scripts find them by these; they never change meaning.
struct OfflinePaths {
    // UIOfflineEarnings, AppPause, UIOfflineLedger and the ledger's BinaryObject; always active,
    // it takes no clicks itself.
    static constexpr std::string_view ROOT = "Canvas/OfflineEarnings";
    // Active exactly while the window is open; it takes every click beneath it.
    static constexpr std::string_view WINDOW = "Canvas/OfflineEarnings/Window";
    // "Away for 5h": the whole time away.
    static constexpr std::string_view AWAY_TIME_TEXT =
            "Canvas/OfflineEarnings/Window/Panel/AwayTimeText";
    // Shown while the ledger is folded.
    static constexpr std::string_view SUMMARY = "Canvas/OfflineEarnings/Window/Panel/Summary";
    // "$360": the payout, paid as the window opened.
    static constexpr std::string_view EARNINGS_TEXT =
            "Canvas/OfflineEarnings/Window/Panel/Summary/EarningsText";
    // "1h": the longest paid absence.
    static constexpr std::string_view TIME_LIMIT_TEXT =
            "Canvas/OfflineEarnings/Window/Panel/Summary/TimeLimitText";
    // "10%": the paid share of production.
    static constexpr std::string_view CASH_LIMIT_TEXT =
            "Canvas/OfflineEarnings/Window/Panel/Summary/CashLimitText";
    // The ledger's rows, shown while it is unfolded; below it, a row per name of
    // OfflineLedgerText::ROW_NAMES, each with a "Caption" and a "Value" text (see LedgerValue).
    static constexpr std::string_view LEDGER = "Canvas/OfflineEarnings/Window/Panel/Ledger";
    static constexpr std::string_view LEDGER_ROWS =
            "Canvas/OfflineEarnings/Window/Panel/Ledger/Content";
    // Unfolds and folds the ledger; its label reads "Details" or "Summary".
    static constexpr std::string_view DETAILS_BUTTON =
            "Canvas/OfflineEarnings/Window/Panel/DetailsButton";
    // The video for x2.
    static constexpr std::string_view WATCH_AD_BUTTON =
            "Canvas/OfflineEarnings/Window/Panel/WatchAdButton";
    // The crystal purchase for x4; its label is the price in crystals, "20".
    static constexpr std::string_view BUY_BUTTON = "Canvas/OfflineEarnings/Window/Panel/BuyButton";
    static constexpr std::string_view BUY_TEXT =
            "Canvas/OfflineEarnings/Window/Panel/BuyButton/Text";
    static constexpr std::string_view CLOSE_BUTTON =
            "Canvas/OfflineEarnings/Window/Panel/CloseButton";
    // Where the cash animation of an extra rises from, over the earnings text; outside the
    // window, which closes as the extra is paid. Its bursts are named
    // EffectsPaths::CASH_BURST_NAME.
    static constexpr std::string_view CASH_EMITTER = "Canvas/OfflineEarnings/CashEmitter";
    // Opened above the window when the crystals are short: back to the offer, or on to the
    // crystal store.
    static constexpr std::string_view CRYSTALS_SHORT = "Canvas/OfflineEarnings/CrystalsShort";
    static constexpr std::string_view CRYSTALS_SHORT_OK_BUTTON =
            "Canvas/OfflineEarnings/CrystalsShort/Panel/OkButton";
    static constexpr std::string_view CRYSTALS_SHORT_STORE_BUTTON =
            "Canvas/OfflineEarnings/CrystalsShort/Panel/StoreButton";

    // The value text of a ledger row: LedgerValue("CutOff") is
    // "Canvas/OfflineEarnings/Window/Panel/Ledger/Content/CutOff/Value".
    static std::string LedgerValue(std::string_view row) {
        return std::string(LEDGER_ROWS) + "/" + std::string(row) + "/Value";
    }
};

}  // namespace tankyard
