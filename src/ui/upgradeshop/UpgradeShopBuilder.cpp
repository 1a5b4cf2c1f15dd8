/*
 * Lays out the upgrade shop's page and the rows it is filled with. BuildUpgradeShop puts the shop
 * component and a scrolling list on the page and hands the shop its templates; the part row and
 * the two offline rows are built by functions here, while the clicker row's template comes from
 * its own builder. Each row function assembles the widgets and passes them to the row component on
 * the root, where the shop expects to find it. The positions are fixed pixels worked out for the
 * narrowest list, so the constants depend on each other.
 */
#include "ui/upgradeshop/UpgradeShopBuilder.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/buildshop/UIRepeatFiller.h"
#include "ui/clicker/ClickerBuilder.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/UIPartIcon.h"
#include "ui/common/Widgets.h"
#include "ui/upgradeshop/UpgradeShopPaths.h"

namespace tankyard {

namespace {

using engine::Alignment;
using engine::GameObject;

// Also passed to the clicker row's template, so all the rows share one height.
constexpr float ROW_HEIGHT = 100;
constexpr float ROW_SPACING = 6;
// The icon starts 10 pixels in and so ends at 94, which leaves 10 pixels before TEXT_LEFT.
constexpr float ICON_SIZE = 84;
// Where a part row's texts start, right of the icon.
constexpr float TEXT_LEFT = 104;
// On a 524 pixel list the button, 8 pixels from the right edge, starts at 376. A part row's texts
// end at 104 + 264 = 368, so widening the button by more than 8 makes them meet.
constexpr float BUY_BUTTON_WIDTH = 140;
// The texts keep left of the button, and the offline rows' also of the increase left of it, on
// the narrowest list, a portrait screen's, 524 pixels wide.
constexpr float PART_TEXT_WIDTH = 264;
// These texts start at 16 and end at 266; the increase label, 96 wide and 158 from the right edge,
// starts at 270 on a 524 pixel list.
constexpr float OFFLINE_TEXT_WIDTH = 250;
// Five segments of 32 pixels and their spacing.
constexpr float LEVEL_BAR_WIDTH = 176;
// Counts into LEVEL_BAR_WIDTH: five segments take 160 and the four gaps between them 16, together
// 176.
constexpr float LEVEL_SEGMENT_SPACING = 4;
constexpr engine::Color ROW_COLOR{0.18f, 0.20f, 0.17f, 0.95f};
constexpr engine::Color SEGMENT_COLOR{0.10f, 0.11f, 0.10f, 1.0f};

// The buy button, its label the price, at the row's right edge.
CaptionedButton BuyButton(GameObject& row) {
    // The caption starts empty; the row component writes the price into it.
    return LabelledButton(row, std::string(UpgradeItemPaths::BUY_BUTTON),
                          Pin(Anchor::RIGHT, {-8, 0}, {BUY_BUTTON_WIDTH, 76}), "", 26);
}

// What the next step adds, left of the buy button.
engine::Text& IncreaseLabel(GameObject& row, std::string name) {
    // The button reaches 8 + 140 = 148 pixels in from the right edge, so an offset of 158 leaves a
    // gap of 10.
    return Label(row, std::move(name), Pin(Anchor::RIGHT, {-(BUY_BUTTON_WIDTH + 18), 0}, {96, 40}),
                 "", {.fontSize = 26, .color = UIPalette::INCOME});
}

std::unique_ptr<GameObject> RowRoot(std::string name) {
    auto row = std::make_unique<GameObject>(std::move(name));
    // Only the height is fixed here; the width of 0 leaves the row's real width to the list.
    row->AddComponent<engine::RectTransform>().SetSizeDelta({0, ROW_HEIGHT});
    auto& background = row->AddComponent<engine::Image>();
    background.SetColor(ROW_COLOR);
    background.SetCornerRadius(10);
    return row;
}

// A level segment: a dark cell whose fill shows while its toggle is on. Clicks pass through it,
// so a tap on the bar never flips a level.
std::unique_ptr<GameObject> BuildSegment() {
    auto segment = std::make_unique<GameObject>("Segment");
    segment->AddComponent<engine::RectTransform>();
    auto& cell = segment->AddComponent<engine::Image>();
    cell.SetColor(SEGMENT_COLOR);
    cell.SetCornerRadius(3);
    cell.SetRaycastTarget(false);
    GameObject& fill = Panel(*segment, "Fill", Stretch(), UIPalette::INCOME);
    // Relies on Panel giving the fill an image, which is used below without a check.
    auto* fillImage = fill.GetComponent<engine::Image>();
    fillImage->SetRaycastTarget(false);
    auto& toggle = segment->AddComponent<engine::Toggle>();
    // Ties the fill to the toggle, so a segment is lit or dark by the toggle's state alone.
    toggle.SetCheckmark(fillImage);
    // Only code changes a segment; the level itself is raised by the buy button.
    toggle.SetInteractable(false);
    return segment;
}

UIRepeatFiller& LevelBar(GameObject& row) {
    GameObject& bar = Widget(row, std::string(UpgradeItemPaths::UPGRADE_LEVEL),
                             Pin(Anchor::TOP_LEFT, {TEXT_LEFT, -68}, {LEVEL_BAR_WIDTH, 18}));
    auto& segments = bar.AddComponent<engine::HorizontalLayoutGroup>();
    segments.SetSpacing(LEVEL_SEGMENT_SPACING);
    // The layout sizes the segments, which is why BuildSegment gives them no size of their own.
    segments.SetControlChildWidth(true);
    segments.SetControlChildHeight(true);
    auto& filler = bar.AddComponent<UIRepeatFiller>();
    // The filler gets the recipe for a segment and not a number of them: the row sets the maximum
    // from its part when it is bound.
    filler.SetSegmentTemplate(engine::ObjectTemplate(BuildSegment));
    return filler;
}

std::unique_ptr<GameObject> BuildUpgradeItem() {
    auto row = RowRoot("UpgradeItem");
    // Sits on the root because the shop instantiates the template as a UIUpgradeItem and checks
    // for it there. Every reference that its Awake checks has to be set below, apart from the
    // controllers it finds itself.
    auto& item = row->AddComponent<UIUpgradeItem>();
    GameObject& icon = Widget(*row, std::string(UpgradeItemPaths::ICON),
                              Pin(Anchor::LEFT, {10, 0}, {ICON_SIZE, ICON_SIZE}));
    // Added before the UIPartIcon, which is handed this image two lines on.
    icon.AddComponent<engine::Image>().SetRaycastTarget(false);
    auto& partIcon = icon.AddComponent<UIPartIcon>();
    partIcon.SetImage(icon.GetComponent<engine::Image>());
    item.SetItemIcon(&partIcon);

    item.SetItemNameText(&Label(*row, std::string(UpgradeItemPaths::NAME_TEXT),
                                Pin(Anchor::TOP_LEFT, {TEXT_LEFT, -6}, {PART_TEXT_WIDTH, 28}), "",
                                {.fontSize = 20, .alignment = Alignment::MiddleLeft}));
    item.SetCurrentProductionText(
            &Label(*row, std::string(UpgradeItemPaths::CURRENT_PRODUCTION_TEXT),
                   Pin(Anchor::TOP_LEFT, {TEXT_LEFT, -36}, {PART_TEXT_WIDTH, 22}), "",
                   {.fontSize = 16, .alignment = Alignment::MiddleLeft}));
    // The bar ends at 104 + 176 = 280. The increase text beside it runs from 288 to 364, within
    // the 368 where the row's other texts end.
    item.SetUpgradeLevel(&LevelBar(*row));
    // Beside the level bar, the bonus that the next segment brings.
    item.SetProductionIncreaseText(
            &Label(*row, std::string(UpgradeItemPaths::PRODUCTION_INCREASE_TEXT),
                   Pin(Anchor::TOP_LEFT, {TEXT_LEFT + LEVEL_BAR_WIDTH + 8, -62}, {76, 30}), "",
                   {.fontSize = 22, .color = UIPalette::INCOME}));
    const CaptionedButton buy = BuyButton(*row);
    // CaptionedButton refers to widgets that the row owns, so these pointers stay good after the
    // local is gone.
    item.SetBuyButton(&buy.button);
    item.SetPriceText(&buy.caption);
    return row;
}

// An offline row: its title, the current value beneath, what the next step adds and the button.
template <typename Row>
std::unique_ptr<GameObject> BuildOfflineItem(std::string title, std::string caption) {
    // Both offline rows carry this name until the shop renames each one after making it. Row can
    // be any component with the four setters called below.
    auto root = RowRoot("OfflineItem");
    auto& row = root->AddComponent<Row>();
    // The title and the caption never change, so the row component gets no pointer to them, unlike
    // the current value, the next step and the price.
    Label(*root, "Title", Pin(Anchor::TOP_LEFT, {16, -8}, {OFFLINE_TEXT_WIDTH, 30}),
          std::move(title),
          {.fontSize = 24, .alignment = Alignment::MiddleLeft, .color = UIPalette::ACCENT});
    Label(*root, "Caption", Pin(Anchor::TOP_LEFT, {16, -40}, {OFFLINE_TEXT_WIDTH, 22}),
          std::move(caption), {.fontSize = 18, .alignment = Alignment::MiddleLeft});
    row.SetCurrentText(&Label(*root, std::string(OfflineItemPaths::CURRENT_TEXT),
                              Pin(Anchor::TOP_LEFT, {16, -66}, {OFFLINE_TEXT_WIDTH, 22}), "",
                              {.fontSize = 16, .alignment = Alignment::MiddleLeft}));
    row.SetNextStepText(&IncreaseLabel(*root, std::string(OfflineItemPaths::NEXT_TEXT)));
    const CaptionedButton buy = BuyButton(*root);
    row.SetBuyButton(&buy.button);
    row.SetPriceText(&buy.caption);
    return root;
}

}  // namespace

// The page owns the shop, and the returned reference lasts only as long as the page does. All the
// setters must run before the shop's Start, which checks the references once and leaves the shop
// without rows if one is missing.
UIUpgradeShop& BuildUpgradeShop(GameObject& page, engine::Toggle& tab) {
    auto& shop = page.AddComponent<UIUpgradeShop>();
    const ScrollList list = VerticalScrollList(page, "List", Stretch(), ROW_SPACING);
    shop.SetShopItemsRoot(&list.content);
    shop.SetScroll(&list.scroll);
    shop.SetToggle(&tab);
    // A template wraps the building function, so rows are made only when the shop instantiates
    // them, for example one per part whenever the vehicle changes.
    shop.SetUpgradeItemTemplate(engine::ObjectTemplate(BuildUpgradeItem));
    shop.SetClickerShopItemTemplate(ClickerShopItemTemplate(ROW_HEIGHT));
    // A lambda, because the template is given a function without arguments while BuildOfflineItem
    // needs its two texts.
    shop.SetIncreaseOfflineTimeItemTemplate(engine::ObjectTemplate([] {
        return BuildOfflineItem<UIIncreaseOfflineTimeItem>("Offline time", "longer paid absence");
    }));
    shop.SetIncreaseOfflineEarningsItemTemplate(engine::ObjectTemplate([] {
        return BuildOfflineItem<UIIncreaseOfflineEarningsItem>("Offline earnings",
                                                               "more cash while away");
    }));
    return shop;
}

}  // namespace tankyard
