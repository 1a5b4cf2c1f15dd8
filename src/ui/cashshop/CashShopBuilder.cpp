/*
 * Builds the crystal shop's widget tree and connects it to its components. BuildCashShop puts the
 * UICrystalStore on the root first, because the pack buttons, the window and both click listeners
 * need it. BuildWindow then stacks the packs, the disclosure and the cash offers in one fixed-size
 * panel, at offsets that depend on each other. Texts that hold an offer's price, its amount or the
 * store's disclosure are created empty and filled by their components at start.
 */
#include "ui/cashshop/CashShopBuilder.h"

#include <string>
#include <string_view>
#include <vector>

#include "ui/cashshop/CashShopPaths.h"
#include "ui/cashshop/UIBuyCash.h"
#include "ui/cashshop/UICrystalPackButton.h"
#include "ui/cashshop/UICrystalStore.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/Widgets.h"

namespace tankyard {

namespace {

using engine::Alignment;
using engine::GameObject;

constexpr float ROW_HEIGHT = 56;
constexpr float ROW_SPACING = 8;

// Offset of a row from the top of its list, downward being negative: index 2 gives -2 * (56 + 8) =
// -128. The cast comes before the minus because negating an unsigned index would wrap around.
float RowY(std::size_t index) {
    return -static_cast<float>(index) * (ROW_HEIGHT + ROW_SPACING);
}

void BuildPacks(GameObject& panel, UICrystalStore& shop, std::span<const CrystalPack> packs) {
    Label(panel, "PacksTitle", Pin(Anchor::TOP, {0, -56}, {440, 30}), "Crystals",
          {.fontSize = 22, .color = UIPalette::CRYSTAL});
    // Room for three rows: 3 * (56 + 8) = 192, which from -88 reaches down to -280, just above the
    // disclosure at -284.
    GameObject& list = Widget(panel, PathName(CashShopPaths::PACKS),
                              Pin(Anchor::TOP, {0, -88}, {440, 3 * (ROW_HEIGHT + ROW_SPACING)}));
    for (std::size_t index = 0; index < packs.size(); ++index) {
        LabelledButton(list, PathName(CashShopPaths::Pack(index)),
                       Pin(Anchor::TOP, {0, RowY(index)}, {300, ROW_HEIGHT}),
                       "+" + std::to_string(packs[index].crystals) + " crystals", 22)
                .button.GetGameObject()
                .AddComponent<UICrystalPackButton>(shop, packs[index].id);
    }
    // The shop gets its own copy of the packs. The buttons carry only ids, and the shop looks up
    // the crystals to grant by id in this copy, so both must come from the same list.
    shop.SetPacks({packs.begin(), packs.end()});
}

// An offer's row: the cash on the left, the button with the price in crystals on the right.
void BuildOffer(GameObject& list, std::size_t index, const CashOffer& offer) {
    GameObject& row =
            Panel(list, PathName(CashShopPaths::Offer(index)),
                  Pin(Anchor::TOP, {0, RowY(index)}, {440, ROW_HEIGHT}), UIPalette::BUTTON);
    auto& buyCash = row.AddComponent<UIBuyCash>();
    // The offer holds only a view of its amount, so the component is given a string of its own.
    buyCash.SetAmount(std::string(offer.amount));
    buyCash.SetCost(offer.cost);
    buyCash.SetAmountText(&Label(
            row, std::string(CashOfferPaths::AMOUNT_TEXT), Pin(Anchor::LEFT, {16, 0}, {220, 44}),
            "", {.fontSize = 26, .alignment = Alignment::MiddleLeft, .color = UIPalette::ACCENT}));
    // The caption stays empty here because UIBuyCash writes the bare price into it at start. The
    // word "crystals" is therefore a separate label on the button, which that write does not
    // touch.
    const CaptionedButton buy = LabelledButton(row, std::string(CashOfferPaths::BUY_BUTTON),
                                               Pin(Anchor::RIGHT, {-8, 0}, {150, 44}), "", 22);
    buyCash.SetBuyButton(&buy.button);
    buyCash.SetCostText(&buy.caption);
    Label(buy.button.GetGameObject(), "Unit", Pin(Anchor::RIGHT, {-6, 0}, {70, 40}), "crystals",
          {.fontSize = 14, .alignment = Alignment::MiddleRight, .color = UIPalette::CRYSTAL});
}

void BuildOffers(GameObject& panel, std::span<const CashOffer> offers) {
    Label(panel, "OffersTitle", Pin(Anchor::TOP, {0, -332}, {440, 30}), "Cash",
          {.fontSize = 22, .color = UIPalette::ACCENT});
    // Three rows again: from -366 the list reaches -558. The close button's top edge is at 16 + 48
    // = 64 above the bottom of the 640 high panel, which is -576, so 18 pixels stay free between
    // them.
    GameObject& list = Widget(panel, PathName(CashShopPaths::OFFERS),
                              Pin(Anchor::TOP, {0, -366}, {440, 3 * (ROW_HEIGHT + ROW_SPACING)}));
    for (std::size_t index = 0; index < offers.size(); ++index) {
        BuildOffer(list, index, offers[index]);
    }
}

void BuildWindow(GameObject& root, UICrystalStore& shop, std::span<const CrystalPack> packs,
                 std::span<const CashOffer> offers) {
    GameObject& window = Panel(root, PathName(CashShopPaths::WINDOW), Stretch(), UIPalette::DIM);
    shop.SetWindow(&window);
    GameObject& panel =
            Panel(window, "Panel", Pin(Anchor::CENTER, {0, 0}, {480, 640}), UIPalette::PANEL);
    Label(panel, "Title", Pin(Anchor::TOP, {0, -12}, {440, 44}), "Shop", {.fontSize = 30});
    BuildPacks(panel, shop, packs);
    engine::Text& disclosure = Label(panel, PathName(CashShopPaths::DISCLOSURE_TEXT),
                                     Pin(Anchor::TOP, {0, -284}, {440, 44}), "", {.fontSize = 16});
    disclosure.SetWordWrap(true);
    shop.SetDisclosureText(&disclosure);
    BuildOffers(panel, offers);
    const CaptionedButton close =
            LabelledButton(panel, PathName(CashShopPaths::CLOSE_BUTTON),
                           Pin(Anchor::BOTTOM, {0, 16}, {180, 48}), "Close", 24);
    shop.Listen(close.button.onClick, &UICrystalStore::CloseWindow);
    window.SetActive(false);
}

}  // namespace

GameObject& BuildCashShop(GameObject& canvas, GameObject& hub, std::span<const CrystalPack> packs,
                          std::span<const CashOffer> offers) {
    GameObject& root = Widget(canvas, PathName(CashShopPaths::SHOP), Stretch());
    // The component sits on the root, not on the window, so hiding the window leaves the shop's
    // own object active.
    auto& shop = root.AddComponent<UICrystalStore>();
    BuildWindow(root, shop, packs, offers);
    // In the room the hub leaves at the right of the crystal count.
    const CaptionedButton open =
            LabelledButton(hub, PathName(CashShopPaths::OPEN_BUTTON),
                           Pin(Anchor::TOP_RIGHT, {-24, -22}, {40, 40}), "+", 28);
    shop.Listen(open.button.onClick, &UICrystalStore::OpenWindow);
    return open.button.GetGameObject();
}

}  // namespace tankyard
