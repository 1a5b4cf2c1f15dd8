#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tankyard {

// Where BuildCashShop puts the crystal shop's objects and the hub's "+" button that opens it, as
// paths of names from the scene root. Tests, tools and automation scripts find them by these;
// they never change meaning.
struct CashShopPaths {
    // Beside the crystal count in the hub's top bar.
    static constexpr std::string_view OPEN_BUTTON = "Canvas/Hub/CrystalShopButton";
    // UICrystalStore; always active, the window below it comes and goes.
    static constexpr std::string_view SHOP = "Canvas/CrystalShop";
    // Inactive until opened.
    static constexpr std::string_view WINDOW = "Canvas/CrystalShop/Window";
    // What a purchase involves, as the store says it.
    static constexpr std::string_view DISCLOSURE_TEXT =
            "Canvas/CrystalShop/Window/Panel/Disclosure";
    static constexpr std::string_view PACKS = "Canvas/CrystalShop/Window/Panel/Packs";
    // UIBuyCash, one per offer of the scene's table.
    static constexpr std::string_view OFFERS = "Canvas/CrystalShop/Window/Panel/Offers";
    static constexpr std::string_view CLOSE_BUTTON = "Canvas/CrystalShop/Window/Panel/CloseButton";

    // The pack button at `index` (0 for the first pack): "…/Packs/Pack1".
    static std::string Pack(std::size_t index) {
        return std::string(PACKS) + "/Pack" + std::to_string(index + 1);
    }
    // The offer at `index` (0 for the first offer), or one of its widgets below it.
    static std::string Offer(std::size_t index, std::string_view below = {}) {
        std::string path = std::string(OFFERS) + "/Offer" + std::to_string(index + 1);
        if (!below.empty()) {
            path += '/';
            path += below;
        }
        return path;
    }
};

// Where BuildCashShop puts an offer's widgets, as paths below the offer.
struct CashOfferPaths {
    // The cash in display form, "250K", and the price, "5".
    static constexpr std::string_view AMOUNT_TEXT = "AmountText";
    static constexpr std::string_view COST_TEXT = "BuyButton/Text";
    // Interactable while the offer is valid and the crystals cover its price.
    static constexpr std::string_view BUY_BUTTON = "BuyButton";
};

}  // namespace tankyard
