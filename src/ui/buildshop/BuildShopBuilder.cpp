/*
 * Lays out the build shop page: a button for the purchase amount on top and a scroll list below,
 * which gets a template wrapping BuildRow instead of finished rows. In each row the helpers create
 * the widgets as children and hand their addresses to the row's UIBuildItem, so that component has
 * to be added before they run. Texts start empty and the overlays start hidden; the code here
 * fixes only places, looks and connections.
 */
#include "ui/buildshop/BuildShopBuilder.h"

#include <memory>
#include <string>

#include "effects/EmitBuildItemEffect.h"
#include "engine/Animation.h"
#include "engine/ui/RectTransform.h"
#include "ui/buildshop/BuildShopPaths.h"
#include "ui/buildshop/UIBuildItem.h"
#include "ui/buildshop/UIUnlockFlash.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/Widgets.h"

namespace tankyard {

namespace {

using engine::Alignment;
using engine::GameObject;

// Height kept free above the list. The amount button is 44 high, which leaves a gap of 4.
constexpr float AMOUNT_BAR_HEIGHT = 48;
// With its left offset of 10 the icon ends at 94, 10 short of where the texts start; a larger icon
// needs TEXT_LEFT moved too.
constexpr float ICON_SIZE = 84;
// Where the texts start, right of the icon.
constexpr float TEXT_LEFT = 104;
constexpr float BUY_BUTTON_WIDTH = 150;
constexpr double UNLOCK_FLASH_SECONDS = 0.8;
constexpr engine::Color ROW_COLOR{0.18f, 0.20f, 0.17f, 0.95f};
constexpr engine::Color FLASH_COLOR{0.98f, 0.74f, 0.28f, 0.7f};

// A widget pinned to the row's top left, right of the icon.
Placement Beside(float y, float width, float height) {
    // Offsets below the top edge are negative: a y of -8 lies 8 units under it.
    return Pin(Anchor::TOP_LEFT, {TEXT_LEFT, y}, {width, height});
}

void BuildTexts(GameObject& row, UIBuildItem& item) {
    item.SetItemNameText(&Label(row, std::string(BuildItemPaths::NAME_TEXT), Beside(-8, 240, 30),
                                "", {.fontSize = 22, .alignment = Alignment::MiddleLeft}));
    item.SetItemStageText(&Label(row, std::string(BuildItemPaths::STAGE_TEXT), Beside(-40, 110, 24),
                                 "", {.fontSize = 18, .alignment = Alignment::MiddleLeft}));
    // Shares the line at -40 with the stage text. That one is 110 wide, so this one starts 110
    // further right, at 214, and the two meet without overlapping.
    item.SetAddProductionText(&Label(
            row, std::string(BuildItemPaths::ADD_PRODUCTION_TEXT),
            Pin(Anchor::TOP_LEFT, {TEXT_LEFT + 110, -40}, {150, 24}), "",
            {.fontSize = 18, .alignment = Alignment::MiddleLeft, .color = UIPalette::INCOME}));
    item.SetItemProgressBar(&ProgressBarWidget(row, std::string(BuildItemPaths::PROGRESS_BAR),
                                               Beside(-72, 250, 14)));
    // This box reaches from -38 down to -94, across the stage, the production text and the
    // progress bar, so it is readable only while those are hidden.
    engine::Text& requirements =
            Label(row, std::string(BuildItemPaths::REQUIREMENTS_TEXT), Beside(-38, 380, 56), "",
                  {.fontSize = 18, .alignment = Alignment::UpperLeft});
    requirements.SetWordWrap(true);
    item.SetItemRequirementsText(&requirements);
}

void BuildBuyElements(GameObject& row, UIBuildItem& item) {
    // The buy button and the "MAX" label share one placement, so only one of them can be shown at
    // a time. The label starts hidden.
    const Placement right = Pin(Anchor::RIGHT, {-8, 0}, {BUY_BUTTON_WIDTH, 76});
    const CaptionedButton buy =
            LabelledButton(row, std::string(BuildItemPaths::BUY_BUTTON), right, "", 26);
    item.SetBuyButton(&buy.button);
    item.SetPriceText(&buy.caption);
    GameObject& maxedOut = Label(row, std::string(BuildItemPaths::MAXED_OUT), right, "MAX",
                                 {.fontSize = 30, .color = UIPalette::INCOME})
                                   .GetGameObject();
    maxedOut.SetActive(false);
    item.SetMaxedOutRoot(&maxedOut);
}

void BuildOpenAnimation(GameObject& row, UIBuildItem& item) {
    GameObject& flash =
            Panel(row, std::string(BuildItemPaths::OPEN_ANIMATION), Stretch(), FLASH_COLOR);
    // The flash stretches over the whole row, buy button included. As a raycast target it would
    // swallow the taps on that button while it is active.
    flash.GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto& animation = flash.AddComponent<engine::Animation>();
    animation.SetClipLength(UNLOCK_FLASH_SECONDS);
    auto& fade = flash.AddComponent<UIUnlockFlash>();
    fade.SetImage(flash.GetComponent<engine::Image>());
    fade.SetAnimation(&animation);
    // Switched off only after the image and the animation are connected, so the flash is complete
    // whenever it is first activated.
    flash.SetActive(false);
    item.SetOpenAnimation(&flash);
}

std::unique_ptr<GameObject> BuildRow() {
    // The caller owns the row. The pointers stored in the item refer to objects in this same row.
    auto row = std::make_unique<GameObject>("BuildItem");
    row->AddComponent<engine::RectTransform>().SetSizeDelta({0, BuildShopBuilder::ROW_HEIGHT});
    auto& background = row->AddComponent<engine::Image>();
    background.SetColor(ROW_COLOR);
    background.SetCornerRadius(10);
    auto& item = row->AddComponent<UIBuildItem>();

    GameObject& icon = Widget(*row, std::string(BuildItemPaths::ICON),
                              Pin(Anchor::LEFT, {10, 0}, {ICON_SIZE, ICON_SIZE}));
    // The icon is decoration and takes no taps.
    icon.AddComponent<engine::Image>().SetRaycastTarget(false);
    auto& partIcon = icon.AddComponent<UIPartIcon>();
    partIcon.SetImage(icon.GetComponent<engine::Image>());
    item.SetItemIcon(&partIcon);
    // The effect sits on the row but works with the icon's image. Subscribing here gives each row
    // its own link from its item's purchase event to its own effect.
    auto& stagesBought = row->AddComponent<EmitBuildItemEffect>();
    stagesBought.SetIcon(icon.GetComponent<engine::Image>());
    stagesBought.Listen(item.OnStagesBought, &EmitBuildItemEffect::EmitInstances);

    BuildTexts(*row, item);
    BuildBuyElements(*row, item);
    BuildOpenAnimation(*row, item);
    return row;
}

}  // namespace

const std::vector<int32_t>& BuildShopBuilder::BUY_AMOUNTS() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The order here is the order the shop receives.
    static const std::vector<int32_t> amounts = {1, 10, 100, 0};
    return amounts;
}

engine::ObjectTemplate BuildShopBuilder::ItemTemplate() {
    // Passes the function itself, not a row made by it.
    return engine::ObjectTemplate(BuildRow);
}

UIBuildShop& BuildShopBuilder::Build(GameObject& page, engine::Toggle& tab) {
    auto& shop = page.AddComponent<UIBuildShop>();
    // The offset of 160 clears the 140-wide button in the corner and leaves 20 between caption and
    // button.
    Label(page, "AmountCaption", Pin(Anchor::TOP_RIGHT, {-160, -6}, {120, 36}), "Buy",
          {.fontSize = 20, .alignment = Alignment::MiddleRight});
    const CaptionedButton amount =
            LabelledButton(page, "AmountButton", Pin(Anchor::TOP_RIGHT, {0, 0}, {140, 44}), "", 24);
    // The anchors span the page and the pivot sits at the bottom, so the negative height is taken
    // off the top: on a page 600 high the list is 552, and the strip of 48 above it holds the
    // amount button.
    const ScrollList list = VerticalScrollList(page, "List",
                                               {.anchorMin = {0, 0},
                                                .anchorMax = {1, 1},
                                                .pivot = {0.5f, 0},
                                                .size = {0, -AMOUNT_BAR_HEIGHT}},
                                               ROW_SPACING);
    shop.SetBuildItemTemplate(ItemTemplate());
    shop.SetItemsRoot(&list.content);
    shop.SetChangeAmountButton(&amount.button);
    shop.SetBuyAmountText(&amount.caption);
    shop.SetBuyAmounts(BUY_AMOUNTS());
    shop.SetScroll(&list.scroll);
    shop.SetToggle(&tab);
    // The list starts at its top; each row down scrolls by one row's pitch.
    shop.SetCenterOffsets(0, ROW_HEIGHT + ROW_SPACING);
    return shop;
}

}  // namespace tankyard
